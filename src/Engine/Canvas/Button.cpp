/*
 * Moves the face only when the sunk state changes, so repeated drags don't add up, and lifts it
 * before the click is raised.
 */
#include "Engine/Canvas/Button.h"

namespace Engine {

void Button::Release(bool isClick) {
    SetSunk(false);
    if (isClick)
        onClick.Raise();
}

void Button::SetSunk(bool sunk) {
    if (std::exchange(_isSunk, sunk) != sunk && face)
        face->SetLocalPosition(face->LocalPosition() + Axis::Up * (sunk ? -sinkDepth : sinkDepth));
}

} // namespace Engine
