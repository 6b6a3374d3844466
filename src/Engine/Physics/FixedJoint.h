#pragma once

#include "Engine/Physics/Joint.h"

namespace Engine {

/// Keeps the two bodies as they stood to each other when it was connected.
class FixedJoint : public Joint {};

} // namespace Engine
