#pragma once

#include "drive/Driver.h"

#include <filesystem>

namespace Soak {

/// The game on the save in a directory, run until a map stands and has settled. It ends without a quit.
class Session {
public:
    Session(const std::filesystem::path& directory, std::uint64_t seed, int framesPerSecond);

    Drive::Driver& GetDriver() { return _driver; }
    /// All that has come into the wallet so far.
    double Income() const { return _income; }

    /// With the autopilot, for that long or until the condition holds. Throws when an error has been logged.
    void Play(
        double seconds, const std::function<bool()>& isDone = [] { return false; });

private:
    void WatchWallet();

    Drive::Driver _driver;
    Engine::Object _listenerOwner;
    double _income = 0;
};

} // namespace Soak
