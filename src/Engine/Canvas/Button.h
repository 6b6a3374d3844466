#pragma once

#include "Engine/Canvas/Control.h"

namespace Engine {

class Button : public Control {
public:
    Event<> onClick;
    /// The part that sinks while a finger is on the button, and how far.
    Ref<SceneObject> face;
    float sinkDepth = 10;

    void Press(Vec2) override { SetSunk(true); }
    void Move(Vec2 point) override { SetSunk(Placement::Of(GetObject()).Contains(point)); }
    void Release(bool isClick) override;

private:
    void SetSunk(bool sunk);

    bool _isSunk = false;
};

} // namespace Engine
