/*
 * Moves its own object to the virtual camera, which it looks for until it has one.
 */
#include "Engine/Graphics/CameraBrain.h"

#include "Engine/Scene/Scenes.h"

namespace Engine {

void CameraBrain::ManualUpdate() {
    if (!_virtualCamera)
        _virtualCamera = Scenes::FindFirst<VirtualCamera>(Inactive::Include);
    if (!_virtualCamera)
        return;
    // Must come before its position and rotation are read.
    _virtualCamera->TakePlace();
    GetObject().SetPosition(_virtualCamera->Position()).SetRotation(_virtualCamera->Rotation());
}

} // namespace Engine
