#pragma once

#include "Engine/Canvas/ScreenLayer.h"
#include "Engine/Graphics/Camera.h"

namespace Engine {

/// Hands presses to the colliders below its object, as a camera sees them. It paints nothing.
class ColliderPresses : public ScreenLayer {
public:
    Ref<Camera> camera;

    void Paint(Painter&) override {}
    SceneObject* HitTest(Vec2 point) override;
    std::vector<Vec2> PressPoints(std::string_view name) override;
};

} // namespace Engine
