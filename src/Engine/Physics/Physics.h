#pragma once

#include "Engine/Physics/Collider.h"

#include <optional>
#include <vector>

namespace Engine {

struct CastHit {
    Collider* collider = nullptr;
    /// How far the cast had come; 0 for what it touched at its start.
    float distance = 0;
};

/// Questions to the enabled colliders, triggers among them, as they stand at this moment.
class Physics {
public:
    static constexpr float Gravity = -9.81f;

    /// All that a sphere touches on its way, the nearest first.
    static std::vector<CastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float range,
                                              LayerMask layers = Layers::DefaultCast);
    /// The first that a sphere runs into. What it touches at its start does not count.
    static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float range,
                                             LayerMask layers = Layers::DefaultCast);
    static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float range,
                                          LayerMask layers = Layers::DefaultCast);

    /// These two are in the order in which the colliders were made.
    static std::vector<Collider*> Overlapping(const Volume& volume, LayerMask layers = Layers::All);
    static std::vector<Collider*> AllColliders();

    /// All layers meet until they are told not to. Those that do not, neither block nor trigger each other.
    static void SetLayersMeet(Layer first, Layer second, bool meet);
};

} // namespace Engine
