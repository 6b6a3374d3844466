#pragma once

#include "Root/Prelude.h"

namespace Root::Camera {

class CameraManager {
public:
    /// Raised in every frame once the camera is in its place, for whatever is pinned to the world.
    static Event<>& CameraUpdatePositionEvent();

    static void OnCameraPositionUpdate() { CameraUpdatePositionEvent().Raise(); }
};

} // namespace Root::Camera
