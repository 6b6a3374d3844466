#pragma once

#include "Engine/Physics/Collider.h"
#include "Root/Prelude.h"

namespace Root::ToiletProduction {

/// Tells whether a body with a certain tag is in its trigger.
class TargetInsideCheckController : public Component {
public:
    std::string targetTag;
    bool isTargetInside = false;

private:
    void OnTriggerEnter(Collider& other) override { isTargetInside |= other.HasTag(targetTag); }
    void OnTriggerExit(Collider& other) override { isTargetInside &= !other.HasTag(targetTag); }
};

} // namespace Root::ToiletProduction
