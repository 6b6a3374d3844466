/*
 * Drives physics in the frame: a fixed step moves the loose bodies and then works out contacts,
 * and after the updates walkers walk and loose bodies are shown between steps.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Ranges.h"
#include "Engine/Physics/Dynamics.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
    colliders.NoteBodyChange(body.GetObject());
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    colliders.NoteBodyChange(body.GetObject());
}

void PhysicsWorld::Forget(int colliderNumber) {
    _contacts.Forget(colliderNumber);
    colliders.Remove(colliderNumber);
}

void PhysicsWorld::FixedStep() {
    // Letting the dynamics go frees Bullet's world with all its figures. Nothing is lost, as the
    // bodies keep their own state.
    if (const std::vector<RigidBody*> loose = Filtered(_bodies, &RigidBody::IsLoose); loose.empty()) {
        _dynamics.reset();
    } else {
        if (!_dynamics)
            _dynamics = std::make_unique<Dynamics>(colliders);
        _dynamics->Step(loose, joints, Clock::FixedDelta);
    }
    // Comes last, so that contacts are judged by where the bodies have ended up.
    _contacts.Step(colliders);
}

void PhysicsWorld::AfterUpdate() {
    for (RigidBody* body : _bodies) {
        if (body->IsWalker()) {
            body->Walk(Clock::Delta());
            continue;
        }
        // Called for its effect: it takes over a move that the game made, before Show would
        // overwrite it.
        body->Pose();
        // Otherwise impulses given to a body that physics does not move would add up, and fling it
        // once it became dynamic.
        if (!body->IsDynamic())
            body->velocity = body->angularVelocity = {};
        else if (body->interpolate)
            body->Show(Clock::StepFraction());
    }
}

} // namespace Engine
