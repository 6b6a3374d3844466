/*
 * Places a virtual camera behind what it follows, turns it to what it looks at, and copies the
 * result to the real camera on request.
 */
#include "Engine/Graphics/FollowRig.h"

#include "Engine/Scene/Scenes.h"

namespace Engine {

void VirtualCamera::TakePlace() {
    if (const auto* body = Find<ThirdPersonFollow>(); body && follow) {
        GetObject().SetPosition(follow->Position() - follow->Forward() * body->cameraDistance);
        GetObject().SetRotation(follow->Rotation());
    }
    // Comes after the move, so that it aims from the new place.
    if (lookAt && lookAt != follow)
        GetObject().SetRotation(LookRotation(lookAt->Position() - Position()));
}

void CameraBrain::ManualUpdate() {
    if (!_virtualCamera)
        _virtualCamera = Scenes::FindFirst<VirtualCamera>(Inactive::Include);
    if (!_virtualCamera)
        return;
    _virtualCamera->TakePlace();
    GetObject().SetPosition(_virtualCamera->Position()).SetRotation(_virtualCamera->Rotation());
}

} // namespace Engine
