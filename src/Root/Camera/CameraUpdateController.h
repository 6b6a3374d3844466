#pragma once

#include "Engine/Graphics/CameraBrain.h"
#include "Root/Camera/CameraManager.h"

namespace Root::Camera {

/// Puts the real camera in its place at the end of each frame, and tells whatever is pinned to the world.
class CameraUpdateController : public Component {
public:
    Ref<CameraBrain> cameraBrain;

private:
    /// After the point that the camera follows has moved.
    int Order() const override { return 100; }

    void LateUpdate() override {
        cameraBrain->ManualUpdate();
        CameraManager::OnCameraPositionUpdate();
    }
};

} // namespace Root::Camera
