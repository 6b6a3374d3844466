#pragma once

#include "Root/Prelude.h"

namespace Root::Animations {

/// Keeps a screen element turning.
class RotationAnimationController : public Component {
public:
    /// Degrees a second, against the clock.
    float speed = 1;

private:
    void Update() override {
        const Quat turn = FromAxisAngle(Axis::Forward, speed * Clock::Delta());
        GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
    }
};

} // namespace Root::Animations
