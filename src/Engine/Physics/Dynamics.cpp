/*
 * Runs one Bullet step for the loose bodies. Step changes the components' velocities by gravity,
 * drag and springs, lends each body to a SolidFigure, gathers the solid colliders near it,
 * simulates, and copies places and velocities back. Figures outlive the step in a map keyed by
 * serial; their isNeeded flag, set while the step is prepared and cleared at its end, decides
 * which are dropped. While Bullet runs, the dispatcher reads the layers and the list of joints in
 * force, so that list must be filled first.
 */
#include "Engine/Physics/Dynamics.h"

#include "Engine/Core/Ranges.h"
#include "Engine/Physics/FixedJoint.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Springs.h"

namespace Engine {

namespace {

/// Room around a body for what a push from elsewhere may add to its way in one step.
constexpr float LookAhead = 1;

/// Bullet's own pools are sized for thousands of bodies, and take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // This is room set aside and not a limit: when a pool is full, Bullet's dispatcher allocates
    // from the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Turns a world volume into one measured from `place`. With `place` at (10, 0, 0) and unturned, a
// centre at (12, 0, 0) becomes (2, 0, 0). The conjugate undoes the rotation only for a unit
// quaternion.
Volume SeenFrom(const Transform& place, Volume volume) {
    const Quat back = glm::conjugate(place.rotation);
    volume.center = back * (volume.center - place.position);
    volume.axes = glm::mat3_cast(back) * volume.axes;
    return volume;
}

// Step keeps only the joints that pass this, which is why Simulate and Weld use the connected body
// without a check for null.
bool IsInForce(const Joint* joint) {
    return joint->ConnectedBody() && joint->ConnectedBody()->IsActiveAndEnabled();
}

} // namespace

Dynamics::Dynamics(ColliderSet& colliders) : _colliders(colliders), _configuration(SmallPools()) {
    // Step adds gravity itself, to the bodies that ask for it. Bullet's default gravity would come
    // on top of that and would ignore useGravity.
    _world.setGravity({0, 0, 0});
}

void Dynamics::Step(const std::vector<RigidBody*>& loose, const std::vector<Joint*>& joints, float seconds) {
    _joints = Filtered(joints, IsInForce);
    for (RigidBody* body : loose) {
        if (body->useGravity)
            body->velocity.y += Physics::Gravity * seconds;
        // Dividing slows a body without ever turning it round, however large the drag: a drag of 2
        // over 0.02 seconds divides by 1.04, and one of 1000 by 21.
        body->velocity /= 1 + body->drag * seconds;
        body->angularVelocity /= 1 + body->angularDrag * seconds;
    }
    // Must come before Lend, which copies the velocities to Bullet.
    PullSprings(_joints, seconds);

    _colliders.Refresh();
    for (RigidBody* body : loose) {
        // Comes first, because AddObstaclesNear looks up this body's figure with at(), which
        // throws when there is none, and reads its box in the world.
        Lend(*body);
        AddObstaclesNear(*body, seconds);
    }
    // Before the simulation, so that nothing collides with the figure of a collider that is no
    // longer near or of a body that is no longer loose.
    std::erase_if(_figures, [](const auto& entry) { return !entry.second->isNeeded; });
    Simulate(seconds);
    for (RigidBody* body : loose)
        TakeBack(*body);
    for (const auto& [serial, figure] : _figures)
        figure->isNeeded = false;
}

SolidFigure& Dynamics::FigureFor(const Component& component, std::vector<Volume> parts, float mass) {
    std::unique_ptr<SolidFigure>& figure = _figures[component.Serial()];
    // Matches has to see the parts before they are moved away. A change of shape or mass builds a
    // new figure, so no reference to the old one may be kept across steps.
    if (!figure || !figure->Matches(parts, mass))
        figure = std::make_unique<SolidFigure>(_world, std::move(parts), mass);
    return *figure;
}

void Dynamics::Lend(RigidBody& body) {
    std::vector<Volume> parts;
    Layer layer;
    for (const Collider* collider : body.GetObject().FindAllInChildren<Collider>()) {
        // A collider below this object may belong to another body, and is then left out.
        if (collider->IsEnabled() && !collider->IsTrigger() && collider->Body() == &body) {
            // The parts are measured from the shown transform, where the colliders are, while the
            // figure is put at Pose, which may be ahead of it. Being relative, they stay alike as
            // the body moves, and the figure is reused.
            parts.push_back(SeenFrom(body.GetObject().World(), collider->WorldVolume()));
            layer = collider->GetObject().GetLayer();
        }
    }
    SolidFigure& figure = FigureFor(body, std::move(parts), body.mass);
    figure.owner = &body;
    figure.layer = layer;
    figure.isNeeded = true;
    figure.SetPlace(body.Pose());
    // A body with a frozen rotation is still loose when it has no round collider. It then moves
    // but does not turn.
    const bool turns = body.constraints == Constraints::None;
    figure.Rigid().setAngularFactor(turns ? 1 : 0);
    figure.Rigid().setAngularVelocity(ToBullet(turns ? body.angularVelocity : Vec3(0)));
    figure.Rigid().setLinearVelocity(ToBullet(body.velocity));
}

void Dynamics::AddObstaclesNear(RigidBody& body, float seconds) {
    btVector3 least, most;
    _figures.at(body.Serial())->Rigid().getAabb(least, most);
    // The box is grown by the fixed room plus twice the way of this step: at a speed of 10 and
    // 0.02 seconds, by 1 + 0.4 on each side.
    const Bounds reach =
        Bounds{FromBullet(least), FromBullet(most)}.Grown(LookAhead + 2 * Length(body.velocity) * seconds);
    for (const PlacedCollider* near : _colliders.Within(reach, Layers::All)) {
        // Loose bodies have figures of their own from Lend.
        if (near->isTrigger || (near->body && near->body->IsLoose()))
            continue;
        // Taking the volume's own centre and axes as the place leaves a part at the origin,
        // unturned. So the figure still matches when the collider moves or turns, and only a new
        // size rebuilds it. Its mass of 0 makes it static for Bullet.
        const Transform place{near->volume.center, glm::quat_cast(near->volume.axes)};
        SolidFigure& figure = FigureFor(*near->collider, {SeenFrom(place, near->volume)}, 0);
        figure.owner = near->body;
        figure.layer = near->layer;
        // One collider may be near several loose bodies. Only the first may move its figure: a
        // second MoveTo in the same step would find no distance covered and set its velocity to
        // zero.
        if (!std::exchange(figure.isNeeded, true))
            figure.MoveTo(place, seconds);
    }
}

void Dynamics::Simulate(float seconds) {
    // Bullet's world holds plain pointers to these, so each is removed again before the vector
    // frees it.
    std::vector<Constraint> welds;
    for (const Joint* joint : _joints)
        if (dynamic_cast<const FixedJoint*>(joint) &&
            (joint->OwnBody().IsLoose() || joint->ConnectedBody()->IsLoose()))
            _world.addConstraint(welds.emplace_back(Weld(*joint)).get());
    // With 0 substeps allowed, Bullet takes one step of exactly `seconds` and does no subdividing
    // or interpolating of its own.
    _world.stepSimulation(seconds, 0);
    for (const Constraint& weld : welds)
        _world.removeConstraint(weld.get());
}

Dynamics::Constraint Dynamics::Weld(const Joint& joint) {
    // Each side names the same place: the connected body's origin.
    const auto side = [&](RigidBody& body, const Transform& local) -> std::pair<btRigidBody&, btTransform> {
        // Only loose bodies are found here, as obstacles are stored under the serial of their
        // collider. Bullet wants the frame relative to the centre of mass, hence FromCenter.
        if (const auto found = _figures.find(body.Serial()); found != _figures.end())
            return {found->second->Rigid(), found->second->FromCenter(local)};
        // The anchor stands at the world's origin, so its frame is the place in the world itself.
        // It holds for this step only; the next one welds anew from the body's new pose.
        return {_anchor, ToBullet(body.Pose()) * ToBullet(local)};
    };
    const auto [own, ownFrame] = side(joint.OwnBody(), joint._offset);
    const auto [other, otherFrame] = side(*joint.ConnectedBody(), {});
    return std::make_unique<btFixedConstraint>(own, other, ownFrame, otherFrame);
}

void Dynamics::TakeBack(RigidBody& body) {
    SolidFigure& figure = *_figures.at(body.Serial());
    const Transform place = figure.Place();
    body.velocity = FromBullet(figure.Rigid().getLinearVelocity());
    body.angularVelocity = FromBullet(figure.Rigid().getAngularVelocity());
    body.FinishStep(place.position, place.rotation);
}

// Either body may be the one that has the joint. An obstacle without a body passes null, which
// matches nothing, since both ends of a joint in force are set.
bool Dynamics::AreJoined(const RigidBody* a, const RigidBody* b) const {
    return std::ranges::any_of(_joints, [&](const Joint* joint) {
        const RigidBody *own = &joint->OwnBody(), *other = joint->ConnectedBody().Get();
        return (own == a && other == b) || (own == b && other == a);
    });
}

// Relies on each object in the world having its SolidFigure as user pointer. The anchor has none,
// and is never added to the world.
bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const auto& first = *static_cast<const SolidFigure*>(a->getUserPointer());
    const auto& second = *static_cast<const SolidFigure*>(b->getUserPointer());
    return dynamics._colliders.LayersMetBy(first.layer).Has(second.layer) &&
           !dynamics.AreJoined(first.owner, second.owner);
}

} // namespace Engine
