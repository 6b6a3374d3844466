#pragma once

#include "drive/Driver.h"

namespace Drive {

/// What the autopilot plays for.
struct Goal {
    /// "MAP:LEVEL", or the id of a structure to own: on the current map, or else on the map that has it.
    /// Throws `CommandError` when there is no such thing.
    static Goal Reach(const std::string& text);
    static Goal PlayFor(const Driver& driver, double seconds);

    std::function<bool()> isMet;
    /// The id of the map to play on, once that is open.
    std::function<std::string()> map;
    /// Whether it fails when the game stops moving on.
    bool needsProgress = false;
};

} // namespace Drive
