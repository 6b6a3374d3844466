/*
 * Keeps three transforms apart: where physics has the body, where it had it a step before, and
 * what was last left on the object. A loose body goes through Pose, FinishStep and Show; a walker
 * goes through Walk once a frame.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Slide.h"

namespace Engine {

namespace {

/// How fast the ground slows a walker that has been pushed, in units a second squared.
constexpr float GroundBraking = 8;

} // namespace

void RigidBody::Teleport(Vec3 position) {
    GetObject().SetPosition(position);
    _pose = _previous = _shown = GetObject().World();
    _isGrounded = false;
}

bool RigidBody::IsWalker() const {
    return !isKinematic && constraints == Constraints::FreezeRotation && RoundCollider();
}

const Collider* RigidBody::RoundCollider() const {
    for (const auto& component : GetObject().Components())
        if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
            if (collider->IsEnabled() && !collider->IsTrigger() && !collider->WorldVolume().isBox)
                return collider;
    return nullptr;
}

// Compares exactly, and position apart from rotation, so turning a body by hand does not disturb
// its movement. The previous place is set as well, or Show would glide the body to where it was
// put.
const Transform& RigidBody::Pose() {
    const Transform& actual = GetObject().World();
    if (actual.position != _shown.position)
        _pose.position = _previous.position = actual.position;
    if (actual.rotation != _shown.rotation)
        _pose.rotation = _previous.rotation = actual.rotation;
    _shown = actual;
    return _pose;
}

void RigidBody::OnEnable() {
    _pose = _previous = _shown = GetObject().World();
    Slot<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Slot<PhysicsWorld>().Remove(*this);
}

void RigidBody::Walk(float seconds) {
    // What the game has moved the transform by since the last frame. A move of 3 exceeds the
    // longest stride, so the walker starts from where it now stands.
    Vec3 walked = Position() - _shown.position;
    if (Length(walked) > LongestStride)
        walked = {};
    if (_isGrounded && velocity.y <= 0)
        velocity = MoveTowards(Flat(velocity), {}, GroundBraking * seconds);
    else if (useGravity)
        velocity.y += Physics::Gravity * seconds;
    angularVelocity = {};

    // Sets out from where the walker stood before, with its walk and its velocity as one motion.
    // The result counts from there too, which is why `walked` is subtracted below.
    const SlideResult slid = Slide(*RoundCollider(), -walked, walked + velocity * seconds);
    // A move that went as it was meant to is left exactly as it is.
    Teleport(Distance(slid.motion, walked) > 1e-4f ? Position() - walked + slid.motion : Position());
    // Must follow Teleport, which clears the flag.
    _isGrounded = slid.isGrounded;
}

void RigidBody::FinishStep(Vec3 position, Quat rotation) {
    _previous = std::exchange(_pose, {position, rotation});
    _isGrounded = false;
    Show(1);
}

void RigidBody::Show(float stepFraction) {
    GetObject().SetPosition(Lerp(_previous.position, _pose.position, stepFraction));
    GetObject().SetRotation(glm::slerp(_previous.rotation, _pose.rotation, stepFraction));
    // Read back from the object and not computed, because Pose takes the slightest difference for
    // a move by the game.
    _shown = GetObject().World();
}

} // namespace Engine
