#pragma once

#include "Engine/Canvas/Control.h"
#include "Engine/Core/System.h"
#include "Engine/Input/Input.h"

namespace Engine {

/// Takes each touch to what it landed on, and keeps it there until it ends. Lives in a slot.
class PressRouter : public System {
public:
    PressRouter();

    int Order() const override { return -90; }
    void BeginFrame() override;
    void PausedFrame(float) override { BeginFrame(); }
    void OnPause(bool paused) override;

private:
    struct Press {
        int touchId = 0;
        Vec2 start{0};
        Ref<SceneObject> target;
        /// None when there is none to follow the finger, or it has let go.
        Ref<Control> control;
    };

    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 point);
    void End(const Press& press, const Touch& touch);
    void Grab(Press& press, Control* control, Vec2 point);
    void LetGo(Press& press);

    std::vector<Press> _presses;
};

} // namespace Engine
