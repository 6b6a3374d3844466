#pragma once

#include "App/Options.h"

#include <array>
#include <string_view>

namespace Drive {

/// The tutorials of the first map, in the order in which they open.
inline constexpr std::array<std::string_view, 4> Tutorials{"train-moving", "train-gas", "train-toilet",
                                                           "train-shop"};

/// Who plays: the autopilot, or the newcomer, who knows only what is drawn.
enum class Playing { Autopilot, Newcomer };

/// The game seconds that it takes to pass the tutorial, from the first frame of a save in which it has just
/// opened. The options give the seed and the frame rate; the save is written in a directory of its own. It
/// runs an engine of its own, so none may be running. Throws `CommandError` when the tutorial is not passed.
double TimeTutorial(App::Options options, std::string_view tutorialId, Playing playing);

} // namespace Drive
