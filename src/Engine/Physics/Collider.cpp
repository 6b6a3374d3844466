/*
 * Keeps a volume in the object's own space and works out the world volume whenever it is asked
 * for. Changes of shape, pose or state go through `OnMoved`, which only notes them in the physics
 * world's set for a later reread. Before the first enabling there is no number, and so nothing to
 * note.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Marks.h"

namespace Engine {

namespace {

/// The rim of a volume as it is seen from above, at half its height.
std::vector<Vec3> Rim(const Volume& volume) {
    constexpr int RoundCorners = 16;
    const Vec3 x = volume.axes[0] * volume.half.x, z = volume.axes[2] * volume.half.z;
    // The corners go round in order, so that each joins the next by an edge.
    if (volume.isBox)
        return {volume.center + x + z, volume.center + x - z, volume.center - x - z, volume.center - x + z};
    std::vector<Vec3> rim;
    for (int i = 0; i < RoundCorners; ++i)
        rim.push_back(volume.center +
                      FromYaw(360.f * float(i) / RoundCorners) * Axis::Forward * volume.radius);
    return rim;
}

} // namespace

Collider::~Collider() {
    // A collider that was never enabled has no number, and the world may already be gone.
    if (auto* world = FindSlot<PhysicsWorld>(); world && _number >= 0)
        world->Forget(_number);
}

Collider& Collider::SetBox(Vec3 size, Vec3 center) {
    return SetVolume(Volume::Box(center, size));
}

Collider& Collider::SetSphere(float radius, Vec3 center) {
    return SetVolume(Volume::Sphere(center, radius));
}

Collider& Collider::SetCapsule(float radius, float height, Vec3 center) {
    return SetVolume(Volume::Capsule(center, radius, height));
}

Collider& Collider::SetVolume(const Volume& local) {
    _local = local;
    OnMoved();
    return *this;
}

Collider& Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    OnMoved();
    return *this;
}

Volume Collider::WorldVolume() const {
    const Transform& place = GetObject().World();
    // A mirroring scale is negative, but sizes must not be.
    const Vec3 scale = glm::abs(place.scale);
    Volume world{GetObject().ToWorld(_local.center), glm::mat3_cast(place.rotation), _local.half * scale, 0,
                 _local.isBox};
    if (!world.isBox) {
        // It stays round under an uneven scale, with the largest radius that the scale gives.
        const bool isSphere = _local.half.y == 0;
        // The height stretches a capsule's straight part instead of its radius. With radius 0.5
        // and `half.y` 0.5, a scale of (1, 3, 1) keeps the radius and makes `half.y` 1 * 3 - 0.5 =
        // 2.5. A scale of (2, 1, 1) makes the radius 1 and `half.y` 0, which is a sphere.
        world.radius = _local.radius * std::max({scale.x, scale.z, isSphere ? scale.y : 0});
        world.half.y = std::max(0.f, (_local.half.y + _local.radius) * scale.y - world.radius);
    }
    return world;
}

RigidBody* Collider::Body() const {
    // The search ends at the nearest body, so a disabled one hides an enabled one further up.
    RigidBody* body = GetObject().FindInParents<RigidBody>();
    return body && body->IsEnabled() ? body : nullptr;
}

void Collider::OnEnable() {
    if (_number < 0)
        _number = Slot<PhysicsWorld>().colliders.Add(*this);
    // `Add` does not read the collider; without this note `Refresh` would pass over it. The number
    // outlives disabling, so enabling again needs the note too.
    OnMoved();
}

void Collider::OnMoved() {
    if (_number >= 0)
        Slot<PhysicsWorld>().colliders.NoteChange(_number);
}

void Collider::DrawMarks(Marks& marks) const {
    const Color color = _isTrigger ? Color::Hex(0xff9f1c) : Color::Hex(0x2b2f45);
    const Volume volume = WorldVolume();
    const std::vector<Vec3> rim = Rim(volume);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec3 next = rim[(i + 1) % rim.size()];
        marks.Line(rim[i], next, color);
        if (_isTrigger)
            marks.Triangle(volume.center, rim[i], next, color.WithAlpha(0.25f));
    }
}

} // namespace Engine
