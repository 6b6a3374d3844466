/*
 * Turns a finger's place along the handle's parent into a value, and brings fill and handle into
 * line with it in `Prepare`.
 */
#include "Engine/Canvas/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, 1.f) : 0;
    if (std::exchange(_value, value) != value)
        onValueChanged.Raise(value);
}

void Slider::Move(Vec2 point) {
    const Placement track = Placement::Of(*handle->GetObject().Parent());
    // On a track from -100 that is 200 wide, a point at 50 gives 150 / 200 = 0.75.
    if (const auto local = track.toScreen.Undo(point))
        SetValue((local->x - track.rect.x) / track.rect.width);
}

void Slider::Prepare(Painter& painter, const Rect& rect) {
    Control::Prepare(painter, rect);
    if (fillRect)
        fillRect->anchorMax.x = _value;
    if (fillImage)
        fillImage->fillAmount = _value;
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = _value;
}

} // namespace Engine
