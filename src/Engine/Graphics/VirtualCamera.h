#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Says where the real camera should be. Without a body, or with nothing to follow, that is where it stands.
class VirtualCamera : public Component {
public:
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;

    /// Moves and turns its own object.
    void TakePlace();
};

} // namespace Engine
