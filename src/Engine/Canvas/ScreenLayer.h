#pragma once

#include "Engine/Canvas/Painter.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Something that is painted over the world and takes presses, for as long as it is active and enabled.
/// Points are screen pixels from the bottom left.
class ScreenLayer : public Component {
public:
    /// A higher one is painted later and pressed first; of equal ones, the younger.
    int sortOrder = 0;
    /// Only such layers hear of touches while the game is paused.
    bool takesPressesWhilePaused = false;

    virtual void Paint(Painter& painter) = 0;
    /// The object at which a press there stops, or null if it passes through. That object and those above it
    /// get the pointer callbacks, and the nearest `Control` among them follows the finger.
    virtual SceneObject* HitTest(Vec2 point) = 0;
    /// Where to press each visible element of that name which nothing else in this layer covers.
    virtual std::vector<Vec2> PressPoints(std::string_view name) = 0;

private:
    void OnEnable() final;
};

} // namespace Engine
