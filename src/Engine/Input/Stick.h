#pragma once

#include "Engine/Canvas/Control.h"

namespace Engine {

/// The on-screen stick. It appears where a finger lands in its rectangle and trails a finger that goes far.
/// While no finger holds it, WASD and the arrow keys move it. Put it behind everything that takes presses.
class Stick : public Control {
public:
    /// Shown only under a finger; the knob is its child. Both may be none.
    Ref<RectTransform> base;
    Ref<RectTransform> knob;
    /// The way from the middle to full deflection, in canvas units.
    float reach = 120;
    /// A deflection below this counts as none.
    float deadZone = 0.08f;

    /// X right and Y up; its length is at most 1. Zero while the stick is not active.
    Vec2 Direction() const;
    float ReachInPixels() const;
    /// Whether a finger is on it.
    bool IsHeld() const { return _middle.has_value(); }

    void Press(Vec2 point) override;
    void Move(Vec2 point) override;
    void Release(bool isClick) override;
    bool FollowsDrags() const override { return true; }
    void Prepare(Painter& painter, const Rect& rect) override;

private:
    void Awake() override { Release(false); }

    /// In screen pixels; none without a finger.
    std::optional<Vec2> _middle;
    Vec2 _deflection{0};
};

} // namespace Engine
