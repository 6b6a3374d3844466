/*
 * Puts a camera's object behind what it follows, then turns it towards `lookAt`, which comes last
 * because it needs the new position and overrides the followed rotation.
 */
#include "Engine/Graphics/VirtualCamera.h"

#include "Engine/Graphics/ThirdPersonFollow.h"

namespace Engine {

void VirtualCamera::TakePlace() {
    if (const auto* body = Find<ThirdPersonFollow>(); body && follow) {
        GetObject().SetPosition(follow->Position() - follow->Forward() * body->cameraDistance);
        GetObject().SetRotation(follow->Rotation());
    }
    if (lookAt && lookAt != follow)
        GetObject().SetRotation(LookRotation(lookAt->Position() - Position()));
}

} // namespace Engine
