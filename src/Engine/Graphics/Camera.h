#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/View.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

/// Looks along its object's forward axis, and fills the screen. All of it works with no drawing.
class Camera : public Component {
public:
    Lens lens;
    /// None shows the sky.
    std::optional<Color> background;
    /// Cleared on a camera that only stands in for the scene's own, such as that of a menu.
    bool isMain = true;

    /// The scene's own camera, also while it is switched off; none when the scene has none.
    static Ref<Camera> Main();
    /// The camera that the screen shows: the main one, or while that is off the first that is on. May be
    /// none.
    static Ref<Camera> Shown();

    View GetView() const;
    /// Width over height.
    static float Aspect();

    /// Pixels from the bottom left. The z is the distance ahead of the camera: a point behind it has a
    /// negative one, and comes out mirrored through the middle of the screen.
    Vec3 WorldToScreen(Vec3 point) const { return GetView().ToScreen(point); }
    /// The point that is seen at a pixel (x, y), at the distance z ahead of the camera.
    Vec3 ScreenToWorld(Vec3 screenPoint) const { return GetView().ToWorld(screenPoint); }
};

} // namespace Engine
