#pragma once

#include "Engine/Canvas/CanvasElement.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

/// Fades its object and all below it as one, and can let presses pass through them.
class CanvasGroup : public CanvasElement {
public:
    float alpha = 1;
    bool takesPresses = true;

    Tween Fade(float to, float duration) {
        return Tweens::To(
            *this, "alpha", [this] { return alpha; }, [this](float now) { alpha = now; }, to, duration);
    }

    void Prepare(Painter& painter, const Rect&) override { painter.state.tint.a *= Clamp01(alpha); }
    bool LetsPressIn(Vec2) const override { return takesPresses; }
};

} // namespace Engine
