#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// Moves a figure that has its own idea of gravity. Its object needs a kinematic `RigidBody`.
class CharacterController : public Component {
public:
    /// A solid capsule on the same object.
    Ref<Collider> capsule;

    float Radius() const { return capsule->WorldVolume().radius; }
    Engine::Bounds Bounds() const { return capsule->Bounds(); }

    /// Moves the object now, sliding along what is solid and pushing loose bodies. Does nothing while
    /// disabled.
    void Move(Vec3 motion);
};

} // namespace Engine
