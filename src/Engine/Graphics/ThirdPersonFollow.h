#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The body of a virtual camera, on the same object: it keeps behind what is followed, along that object's
/// forward axis.
class ThirdPersonFollow : public Component {
public:
    float cameraDistance = 2;
};

} // namespace Engine
