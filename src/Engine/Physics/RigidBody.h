#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// What physics may not change of a body.
enum class Constraints { None, FreezeRotation, FreezeAll };

/// Makes one body of the colliders on and below its object, which then sets off triggers. There are three
/// kinds:
/// - A kinematic body goes wherever its transform is put, and nothing stops it: people and cars.
/// - A walker has a frozen rotation, and one solid capsule or sphere on its own object. It too may be moved
///   by its transform, but after each frame's updates that move is made to slide along whatever is solid.
///   It steps onto kerbs, falls, and is pushed aside by kinematic bodies.
/// - Any other body is loose: it tumbles, and obeys joints. Setting its transform puts it there.
class RigidBody : public Component {
public:
    /// A walker whose transform moves further than this in one frame has been put there, and has not walked.
    static constexpr float LongestStride = 2.5f;

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    Constraints constraints = Constraints::None;
    /// A loose body is shown between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolate = true;
    /// How fast a loose body loses speed and spin, as a rate per second.
    float drag = 0;
    float angularDrag = 0.05f;

    /// What physics moves the body by. Moves of the transform are no part of it.
    Vec3 velocity{0};
    /// In radians a second.
    Vec3 angularVelocity{0};

    /// An instant push through the centre of mass.
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// Puts the body there, whatever lies in between.
    void Teleport(Vec3 position);

    /// Whether physics moves it at all.
    bool IsDynamic() const { return !isKinematic && constraints != Constraints::FreezeAll; }
    bool IsWalker() const;
    bool IsLoose() const { return IsDynamic() && !IsWalker(); }

    /// Where physics has the body, which the transform may lag by up to a step.
    const Transform& Pose();

private:
    friend class Dynamics;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// The solid capsule or sphere on its own object, or null.
    const Collider* RoundCollider() const;
    void Walk(float seconds);
    void FinishStep(Vec3 position, Quat rotation);
    void Show(float stepFraction);

    Transform _pose;
    Transform _previous;
    /// The transform as physics left it: a difference means that the game has moved the body.
    Transform _shown;
    bool _isGrounded = false;
};

} // namespace Engine
