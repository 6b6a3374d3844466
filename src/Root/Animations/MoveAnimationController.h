#pragma once

#include "Root/Prelude.h"

namespace Root::Animations {

/// Slides a screen element to an anchored position, again and again.
class MoveAnimationController : public Component {
public:
    float duration = 0.5f;
    float endXPosition = 0;
    float endYPosition = 0;
    /// Every second pass slides back; without it each pass jumps back to the start.
    bool moveBack = false;
    bool moveX = false;
    bool moveY = false;
    /// The waits before and after each slide.
    float initDelay = 0;
    float interval = 3;

private:
    void Start() override;
    void LoopAlong(int axis, float end);
};

} // namespace Root::Animations
