#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The body of a virtual camera, on the same object: it keeps behind what is followed, along that object's
/// forward axis.
class ThirdPersonFollow : public Component {
public:
    float cameraDistance = 2;
};

/// Says where the real camera should be. Without a body, or with nothing to follow, that is where it stands.
class VirtualCamera : public Component {
public:
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;

    /// Moves and turns its own object.
    void TakePlace();
};

/// On the real camera: puts it where the scene's virtual camera says, but only when it is told to.
class CameraBrain : public Component {
public:
    void ManualUpdate();

private:
    Ref<VirtualCamera> _virtualCamera;
};

} // namespace Engine
