#pragma once

#include "Engine/Physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <span>

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Transform& place) {
    const Quat& q = place.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(place.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// What stands in Bullet's world for a loose body, or for a collider that one may run into.
class SolidFigure {
public:
    /// The parts are as the figure's origin sees them. A mass of 0 makes one that nothing can push.
    SolidFigure(btDynamicsWorld& world, std::vector<Volume> parts, float mass);
    ~SolidFigure();

    /// Whether it was made of the same, but for rounding.
    bool Matches(std::span<const Volume> parts, float mass) const;

    /// Where its origin is.
    Transform Place() const;
    void SetPlace(const Transform& place);
    /// The same for a figure without mass, which gets the speed of that move to push others with.
    void MoveTo(const Transform& place, float seconds);
    /// A place as the figure's origin sees it, made into one as its centre of mass does.
    btTransform FromCenter(const Transform& local) const;

    btRigidBody& Rigid() { return *_rigid; }

    /// The body that it stands for or is a part of, or null.
    const RigidBody* owner = nullptr;
    Layer layer;
    bool isNeeded = false;

private:
    btDynamicsWorld& _world;
    std::vector<Volume> _parts;
    float _mass;
    Vec3 _center{0};
    bool _hasPlace = false;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    btCompoundShape _compound{false};
    std::unique_ptr<btRigidBody> _rigid;
};

} // namespace Engine
