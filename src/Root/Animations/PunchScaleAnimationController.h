#pragma once

#include "Root/Prelude.h"

namespace Root::Animations {

/// Gives a screen element a jolt after every wait.
class PunchScaleAnimationController : public Component {
public:
    Vec3 punchScale{0.1f, 0.1f, 0};
    float duration = 0.5f;
    int vibrato = 10;
    float elasticity = 1;
    float delay = 3;

private:
    void Start() override {
        Sequence(*this)
            .AppendInterval(delay)
            .Append(Tweens::PunchScale(GetObject(), punchScale, duration, vibrato, elasticity))
            .SetLoops(Tween::Forever);
    }
};

} // namespace Root::Animations
