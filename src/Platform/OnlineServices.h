#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// The core that the other online services stand on. Start-up waits for it.
class OnlineServices {
public:
    /// Takes the reason for a failure, or none after a success.
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~OnlineServices() = default;

    /// Calls `done` once, on the main thread, during the call or later.
    virtual void Initialize(Completion done) = 0;
};

} // namespace Platform
