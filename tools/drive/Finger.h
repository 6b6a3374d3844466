#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "drive/Driver.h"

namespace Engine {
class Stick;
}

namespace Drive {

/// A finger on the screen. It acts through touches alone, as a player's does, and lifts when it is destroyed.
class Finger {
public:
    explicit Finger(Driver& driver) : _driver(driver) {}
    ~Finger() { Lift(); }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    /// Down for one frame, and up in the next. The point is in pixels from the bottom left.
    void Tap(Engine::Vec2 point);
    /// Taps the visible element of that name; false when there is none or it is covered.
    bool Press(std::string_view name);

    /// Holds the stick that way (x right, y up, at most 1 long) from the next frame on. When the finger is
    /// not on it yet, landing takes a frame. False when there is no stick, or it is covered.
    bool PushStick(Engine::Vec2 direction);
    /// Shows in the next frame.
    void Lift();

private:
    bool LandOnStick();

    Driver& _driver;
    /// Where the finger landed; none while it is in the air.
    std::optional<Engine::Vec2> _landing;
    Engine::Ref<Engine::Stick> _stick;
};

} // namespace Drive
