#pragma once

#include "Engine/Prelude.h"

namespace Support {

/// Completes the SDK's start-up, and gives the loaded scene the game's sounds and an ads service over the
/// fake mediation. Sounds can be played from the next frame on.
void StartSdk();

/// The queued metrics, each as "Type SubType Value Parameters" without the parts that are empty.
std::vector<std::string> QueuedMetrics();

/// Notes every sound that starts in the running engine while it lives.
class SoundLog : private Engine::Object {
public:
    SoundLog();

    /// How many were of that category of the audio manager's, or had that clip name.
    int Count(std::string_view categoryOrName) const;
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};

} // namespace Support
