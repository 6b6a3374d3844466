#pragma once

#include "Engine/Core/Slot.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/RigidBody.h"

namespace Engine {

class Dynamics;
class Joint;

/// Physics' part in the frame. Lives in a slot; the game reaches it through components and `Physics`.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    ColliderSet colliders;
    /// The enabled ones, in the order in which they were enabled.
    std::vector<Joint*> joints;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// For a collider that is being freed.
    void Forget(int colliderNumber);

private:
    /// After whatever else moves things.
    int Order() const override { return 100; }
    void FixedStep() override;
    void AfterUpdate() override;

    std::vector<RigidBody*> _bodies;
    Contacts _contacts;
    /// There only while a body is loose, which on a lot is hardly ever.
    std::unique_ptr<Dynamics> _dynamics;
};

} // namespace Engine
