#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>

namespace Drive {

/// The goal as the player is shown it: the words at the top of the screen, and the point in the world that
/// the goal arrow turns to.
struct ShownGoal {
    std::string text;
    Engine::Vec3 target{0};
};

/// None while the scene shows no goal: no goal is set, or it has no words and the arrow is put away.
std::optional<ShownGoal> FindShownGoal();

} // namespace Drive
