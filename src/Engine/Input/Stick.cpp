/*
 * Press, Move and Release keep a middle and a deflection of at most length 1, which Direction
 * hands out and Prepare shows through the base and the knob. Move needs a Press before it, as it
 * reads the middle unchecked.
 */
#include "Engine/Input/Stick.h"

#include "Engine/Input/Input.h"

namespace Engine {

Vec2 Stick::Direction() const {
    if (!IsActiveAndEnabled())
        return {0, 0};
    if (!_middle)
        return Normalized(Input::MoveAxes());
    return Length(_deflection) < deadZone ? Vec2{0, 0} : _deflection;
}

float Stick::ReachInPixels() const {
    return reach * Placement::Of(GetObject()).toScreen.Scale();
}

void Stick::Press(Vec2 point) {
    _middle = point;
    _deflection = {0, 0};
    if (base)
        base->GetObject().SetActive(true);
}

void Stick::Move(Vec2 point) {
    const float pixels = ReachInPixels();
    _deflection = (point - *_middle) / pixels;
    if (Length(_deflection) > 1) {
        _deflection = Normalized(_deflection);
        // The middle trails at full reach: with 120 pixels of reach, a finger 300 to the right of
        // it pulls it along by 180.
        _middle = point - _deflection * pixels;
    }
}

void Stick::Release(bool) {
    _middle.reset();
    if (base)
        base->GetObject().SetActive(false);
}

void Stick::Prepare(Painter&, const Rect&) {
    if (_middle && base)
        base->SetScreenPosition(*_middle);
    if (knob)
        knob->SetAnchoredPosition(_deflection * reach);
}

} // namespace Engine
