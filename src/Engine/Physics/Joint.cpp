/*
 * Records how two bodies stand to each other when they are connected, and keeps the physics
 * world's list of enabled joints.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

void Joint::Connect(Ref<RigidBody> body) {
    _connectedBody = std::move(body);
    if (!_connectedBody)
        return;
    _ownBody = Get<RigidBody>();
    // Measured in the own body's frame: from (1, 0, 0), unturned, a partner at (3, 0, 0) has the
    // offset (2, 0, 0).
    const Quat back = glm::conjugate(Rotation());
    _offset = {back * (_connectedBody->Position() - Position()), back * _connectedBody->Rotation()};
}

void Joint::OnEnable() {
    Slot<PhysicsWorld>().joints.push_back(this);
}

void Joint::OnDisable() {
    std::erase(Slot<PhysicsWorld>().joints, this);
}

} // namespace Engine
