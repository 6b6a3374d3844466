#pragma once

#include "Engine/Canvas/Control.h"
#include "Engine/Canvas/Image.h"

namespace Engine {

/// A value from 0 to 1. With a handle the player can drag it; without, it is a bar that presses pass through.
class Slider : public Control {
public:
    /// Raised whenever the value changes, by whomever.
    Event<float> onValueChanged;
    /// Its right anchor follows the value.
    Ref<RectTransform> fillRect;
    /// Its fill amount follows the value.
    Ref<Image> fillImage;
    /// Runs from the left edge of its parent to the right one.
    Ref<RectTransform> handle;

    float Value() const { return _value; }
    /// Clamps to 0..1; what is not a number counts as 0.
    void SetValue(float value);

    void Press(Vec2 point) override { Move(point); }
    void Move(Vec2 point) override;
    bool FollowsDrags() const override { return true; }
    bool StopsPresses() const override { return bool(handle); }
    void Prepare(Painter& painter, const Rect& rect) override;

private:
    float _value = 0;
};

} // namespace Engine
