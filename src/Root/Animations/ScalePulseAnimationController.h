/*
 * Runs an endless two-step scale tween, out and back, from the moment the component starts.
 */
#pragma once

#include "Root/Prelude.h"

namespace Root::Animations {

/// Makes a screen element breathe.
class ScalePulseAnimationController : public Component {
public:
    float fromScale = 1;
    float toScale = 1.1f;
    /// Of each way.
    float duration = 0.7f;

private:
    void Start() override {
        SceneObject& element = GetObject().SetLocalScale(fromScale);
        // One cycle takes twice `duration`, 1.4 s by default, and ends at the scale where it
        // began, so the loop restarts without a jump. The third component stays at `fromScale`.
        _currentAnimation =
            Sequence(*this)
                .Append(Tweens::Scale(element, {toScale, toScale, fromScale}, duration).SetEase(Ease::Linear))
                .Append(Tweens::Scale(element, fromScale, duration).SetEase(Ease::Linear))
                .SetLoops(Tween::Forever);
    }

    Tween _currentAnimation;
};

} // namespace Root::Animations
