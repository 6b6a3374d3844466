/*
 * Finds what a screen point presses by casting a ray from the camera's near plane to its far
 * plane.
 */
#include "Engine/Physics/ColliderPresses.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

SceneObject* ColliderPresses::HitTest(Vec2 point) {
    const Vec3 from = camera->ScreenToWorld({point, camera->lens.nearClip});
    const Vec3 way = camera->ScreenToWorld({point, camera->lens.farClip}) - from;
    const auto hit = Physics::Raycast(from, Normalized(way), Length(way));
    // A hit on a collider that is not under this object gives null, so such a collider can block a
    // press.
    return hit && hit->collider->GetObject().IsUnder(GetObject()) ? &hit->collider->GetObject() : nullptr;
}

// Offers the middle of each collider on an object of that name, but only where `HitTest` finds
// that same object, so covered ones are left out.
std::vector<Vec2> ColliderPresses::PressPoints(std::string_view name) {
    std::vector<Vec2> points;
    for (const Collider* collider : GetObject().FindAllInChildren<Collider>()) {
        if (collider->GetObject().Name() != name)
            continue;
        const Vec2 point = camera->WorldToScreen(collider->Bounds().Center());
        if (HitTest(point) == &collider->GetObject())
            points.push_back(point);
    }
    return points;
}

} // namespace Engine
