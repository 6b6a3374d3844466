#pragma once

#include "Engine/Core/System.h"
#include "Engine/Input/Input.h"

#include <bitset>
#include <deque>
#include <vector>

namespace Engine {

/// Gathers what is reported between frames, and holds it still for the length of the next. Lives in a
/// slot; the game reaches it through `Input`, and a window through `InputFeed`.
class InputState : public System {
public:
    using Keys = std::bitset<std::size_t(Key::Count)>;

    int Order() const override { return -100; }
    void PausedFrame(float) override { BeginFrame(); }

    void BeginFrame() override;

    std::deque<Touch> reports;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    /// As this frame sees them, and as the last did.
    Keys keys;
    Keys keysBefore;
    /// As last reported, and all that have gone down since the frame began.
    Keys keysDown;
    Keys keysStruck;
    Vec2 mouseMoved{0};
    Vec2 mouseAxes{0};
    bool isCursorLocked = false;

private:
    /// False when the report has to wait, because its touch has begun or ended in this very frame.
    bool Apply(const Touch& report);
};

} // namespace Engine
