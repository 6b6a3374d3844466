#pragma once

#include "Engine/Graphics/VirtualCamera.h"

namespace Engine {

/// On the real camera: puts it where the scene's virtual camera says, but only when it is told to.
class CameraBrain : public Component {
public:
    void ManualUpdate();

private:
    Ref<VirtualCamera> _virtualCamera;
};

} // namespace Engine
