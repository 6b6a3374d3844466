#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <span>
#include <string_view>

namespace Engine {

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, LeftShift, LeftControl, Escape, Count };

/// The key of that name, in any case ("w", "Space", "LeftShift").
std::optional<Key> KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Still, Ended, Canceled };

/// A finger, or the mouse while its left button is down. It is in one phase for a whole frame.
struct Touch {
    int id = 0;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    /// The way gone since the last frame.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
    /// Whether this is the mouse and not a real finger.
    bool isMouse = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player's hands do in this frame.
class Input {
public:
    /// In the order in which they began, including those that end in this frame.
    static std::span<const Touch> Touches();
    /// The primary pointer is the oldest touch. Whether it went down in this frame, is down, and where it
    /// last was.
    static bool PointerPressed();
    static bool PointerHeld();
    static Vec2 PointerPosition();

    static bool IsHeld(Key key);
    /// Whether the key is held in this frame, and was not in the last.
    static bool WentDown(Key key);
    /// -1, 0 or 1 on each axis (x right, y forward), from WASD and the arrow keys.
    static Vec2 MoveAxes();
    /// The mouse's movement in this frame (x right, y up), a tenth of a unit for each pixel.
    static Vec2 MouseAxes();

    /// A locked cursor is hidden and stays in the window. The window follows this flag.
    static void SetCursorLocked(bool locked);
    static bool IsCursorLocked();
};

} // namespace Engine
