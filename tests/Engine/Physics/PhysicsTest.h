#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Support/EngineTest.h"

/// The pieces that physics' tests build their scenes of.
class PhysicsTest : public EngineTest {
protected:
    static Collider& Box(Vec3 position, Vec3 size) { return Spawn(position).Add<Collider>().SetBox(size); }
    static void Ground() { Box({0, -1, 0}, {200, 2, 200}); }

    /// A figure as tall as a person, whose origin is at its feet.
    static RigidBody& Figure(Vec3 position) {
        SceneObject& figure = Spawn(position);
        figure.Add<Collider>().SetCapsule(0.4f, 1.8f, {0, 0.9f, 0});
        return figure.Add<RigidBody>();
    }

    static RigidBody& Kinematic(RigidBody& body) {
        body.isKinematic = true;
        return body;
    }

    static RigidBody& Ball(Vec3 position) {
        SceneObject& ball = Spawn(position);
        ball.Add<Collider>().SetSphere(0.1f);
        return ball.Add<RigidBody>();
    }
};
