#pragma once

#include "Engine/Input/Input.h"

namespace Engine {

/// How a window, or whatever stands in for one, reports input. It shows from the next frame on, and a touch
/// or a key that comes and goes between two frames still lasts for one. Positions are screen pixels from the
/// bottom left.
class InputFeed {
public:
    /// The id of the touch that the mouse makes with its left button.
    static constexpr int MouseId = -1;

    static void TouchDown(int id, Vec2 position);
    /// Ignored for a touch that is not down.
    static void TouchMove(int id, Vec2 position);
    static void TouchUp(int id, Vec2 position);
    static void SetKey(Key key, bool held);
    /// Relative movement in pixels, x right and y up.
    static void MoveMouse(Vec2 pixels);
    /// Cancels every touch and lets go of every key, as when the window loses the focus.
    static void ReleaseAll();
};

} // namespace Engine
