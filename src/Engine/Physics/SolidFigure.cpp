/*
 * Builds the Bullet body that stands for a loose body or an obstacle, and translates places for
 * it. Parts and places are given in the owner's frame, while Bullet measures from the centre of
 * mass, so whatever goes in or out is shifted by `_center`. The figure is in the world from its
 * constructor to its destructor, so the world must outlive it.
 */
#include "Engine/Physics/SolidFigure.h"

namespace Engine {

namespace {

constexpr float Friction = 0.8f;
/// The size that a body without solid colliders turns as if it had.
constexpr float BareRadius = 0.2f;

std::unique_ptr<btCollisionShape> ShapeOf(const Volume& part) {
    // The least half size gives a flat box some thickness: a half height of 0 becomes 0.01.
    if (part.isBox)
        return std::make_unique<btBoxShape>(ToBullet(glm::max(part.half, 0.01f)));
    // Bullet's capsule height runs between the centres of its caps, so a half height of 0.5 gives
    // 1. With none, the capsule is a sphere.
    if (part.half.y > 0)
        return std::make_unique<btCapsuleShape>(part.radius, part.half.y * 2);
    return std::make_unique<btSphereShape>(part.radius);
}

// All differences together must stay below a thousandth, which lets rounding pass without a
// rebuild. Two axes are enough, as the third follows from them.
bool IsAlike(const Volume& a, const Volume& b) {
    const float difference = Distance(a.center, b.center) + Distance(a.half, b.half) +
                             std::abs(a.radius - b.radius) + Distance(a.axes[0], b.axes[0]) +
                             Distance(a.axes[1], b.axes[1]);
    return a.isBox == b.isBox && difference < 1e-3f;
}

} // namespace

SolidFigure::SolidFigure(btDynamicsWorld& world, std::vector<Volume> parts, float mass)
    : _world(world), _parts(std::move(parts)), _mass(mass) {
    // The plain mean of the centres, whatever the parts' sizes: parts at 0 and 2 give 1.
    for (const Volume& part : _parts)
        _center += part.center / float(_parts.size());
    for (const Volume& part : _parts)
        _compound.addChildShape(FromCenter({part.center, glm::quat_cast(part.axes)}),
                                _shapes.emplace_back(ShapeOf(part)).get());

    btVector3 inertia(0, 0, 0);
    // The bare sphere only provides inertia; the flag set below keeps it from pushing anything.
    btCollisionShape* shape =
        _parts.empty() ? _shapes.emplace_back(std::make_unique<btSphereShape>(BareRadius)).get() : &_compound;
    shape->calculateLocalInertia(mass, inertia);
    _rigid = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
    if (_parts.empty())
        _rigid->setCollisionFlags(_rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _rigid->setFriction(Friction);
    _rigid->setUserPointer(this);
    _world.addRigidBody(_rigid.get());
    // The game, not Bullet, knows what a body has been asked to do, so Bullet must not put it to sleep.
    _rigid->forceActivationState(DISABLE_DEACTIVATION);
}

SolidFigure::~SolidFigure() {
    _world.removeRigidBody(_rigid.get());
}

bool SolidFigure::Matches(std::span<const Volume> parts, float mass) const {
    return mass == _mass && std::ranges::equal(parts, _parts, IsAlike);
}

Transform SolidFigure::Place() const {
    const btTransform& place = _rigid->getWorldTransform();
    const btQuaternion q = place.getRotation();
    // Going back from the centre of mass to the owner's origin. The quaternion is built with w
    // first, where Bullet stores it last.
    return {FromBullet(place * ToBullet(-_center)), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

void SolidFigure::SetPlace(const Transform& place) {
    _rigid->setCenterOfMassTransform(
        ToBullet(Transform{place.position + place.rotation * _center, place.rotation}));
    _hasPlace = true;
}

// Gives the figure the speed that covers the way since its last place: 0.1 in 0.02 seconds is 5. A
// first placing, or a jump of LongestStride or more, gives none. SetPlace comes last, as it
// overwrites the place that the way is measured from.
void SolidFigure::MoveTo(const Transform& place, float seconds) {
    const Vec3 moved = _hasPlace ? place.position - Place().position : Vec3(0);
    _rigid->setLinearVelocity(ToBullet(Length(moved) < RigidBody::LongestStride ? moved / seconds : Vec3(0)));
    SetPlace(place);
}

btTransform SolidFigure::FromCenter(const Transform& local) const {
    return ToBullet(Transform{local.position - _center, local.rotation});
}

} // namespace Engine
