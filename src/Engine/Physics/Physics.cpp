/*
 * Answers casts and overlaps in two stages: the collider set, refreshed before each question,
 * picks candidates by their bounds, and an exact test of the volumes then decides. SphereCast and
 * Raycast are built on SphereCastAll and its sorted hits.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

namespace {

std::vector<const PlacedCollider*> Within(const Bounds& bounds, LayerMask layers) {
    ColliderSet& colliders = Slot<PhysicsWorld>().colliders;
    colliders.Refresh();
    return colliders.Within(bounds, layers);
}

} // namespace

std::vector<CastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float range,
                                            LayerMask layers) {
    // Unit length makes `range` and the hit distances true lengths, whatever the caller passes.
    direction = Normalized(direction);
    const Volume sphere = Volume::Sphere(origin, radius);
    Bounds way = sphere.Extent();
    // The box spans the sphere at both ends: a radius of 0.5 and a range of 10 along x make it 11
    // long.
    way.Add(Volume::Sphere(origin + direction * range, radius).Extent());

    std::vector<CastHit> hits;
    for (const PlacedCollider* placed : Within(way, layers))
        if (const std::optional<float> distance = Sweep(sphere, direction, range, placed->volume))
            hits.insert(std::ranges::upper_bound(hits, *distance, {}, &CastHit::distance),
                        {placed->collider, *distance});
    return hits;
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float range,
                                           LayerMask layers) {
    // The hits are sorted, so the first one past 0 is the nearest that was not touched at the
    // start.
    for (const CastHit& hit : SphereCastAll(origin, radius, direction, range, layers))
        if (hit.distance > 0)
            return hit;
    return std::nullopt;
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float range, LayerMask layers) {
    return SphereCast(origin, 0, direction, range, layers);
}

std::vector<Collider*> Physics::Overlapping(const Volume& volume, LayerMask layers) {
    std::vector<Collider*> found;
    for (const PlacedCollider* placed : Within(volume.Extent(), layers))
        if (GapBetween(volume, placed->volume).distance <= 0)
            found.push_back(placed->collider);
    return found;
}

std::vector<Collider*> Physics::AllColliders() {
    std::vector<Collider*> all;
    for (const PlacedCollider* placed : Within({Vec3(-INFINITY), Vec3(INFINITY)}, Layers::All))
        all.push_back(placed->collider);
    return all;
}

void Physics::SetLayersMeet(Layer first, Layer second, bool meet) {
    Slot<PhysicsWorld>().colliders.SetLayersMeet(first, second, meet);
}

} // namespace Engine
