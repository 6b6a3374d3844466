#pragma once

#include "Engine/Physics/ColliderSet.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/SolidFigure.h"

#include <map>

namespace Engine {

/// Moves the loose bodies, with Bullet. Its world holds only them and the solid colliders near them; the
/// bodies' state stays with their components, and is lent to Bullet for each step.
class Dynamics {
public:
    explicit Dynamics(ColliderSet& colliders);

    void Step(const std::vector<RigidBody*>& loose, const std::vector<Joint*>& joints, float seconds);

private:
    /// Asks the layers and the joints whether two figures collide.
    struct Dispatcher : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration* configuration, const Dynamics& owner)
            : btCollisionDispatcher(configuration), dynamics(owner) {}

        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

        const Dynamics& dynamics;
    };

    using Constraint = std::unique_ptr<btTypedConstraint>;

    SolidFigure& FigureFor(const Component& component, std::vector<Volume> parts, float mass);
    void Lend(RigidBody& body);
    void AddObstaclesNear(RigidBody& body, float seconds);
    void TakeBack(RigidBody& body);
    void Simulate(float seconds);
    Constraint Weld(const Joint& joint);
    bool AreJoined(const RigidBody* a, const RigidBody* b) const;

    ColliderSet& _colliders;
    /// Those that connect two enabled bodies in this step.
    std::vector<Joint*> _joints;

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{&_configuration, *this};
    btDbvtBroadphase _broadPhase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadPhase, &_solver, &_configuration};
    /// What a body is welded to when its partner is not loose.
    btRigidBody _anchor{0, nullptr, nullptr};
    /// By the serial of the body or collider that they stand for.
    std::map<std::uint64_t, std::unique_ptr<SolidFigure>> _figures;
};

} // namespace Engine
