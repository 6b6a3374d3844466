#pragma once

#include "Engine/Physics/Joint.h"

namespace Engine {

/// Pulls or pushes the two bodies' origins while their distance is outside a range.
class SpringJoint : public Joint {
public:
    /// The force for each unit outside the range, and for each unit a second of approach or parting.
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
};

} // namespace Engine
