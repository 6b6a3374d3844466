#pragma once

#include "Engine/Physics/Joint.h"

namespace Engine {

/// Changes the velocities of loose bodies by what the springs among the joints do in a step. The forces are
/// those at the step's end, which keeps a stiff spring on a light body from blowing up.
void PullSprings(const std::vector<Joint*>& joints, float seconds);

} // namespace Engine
