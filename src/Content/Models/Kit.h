#pragma once

#include "Content/Models/Palette.h"
#include "Engine/Graphics/Solids.h"

/// What the sources of the models work with.
namespace Content::Models {

using Engine::Outline;
using Engine::Shape;
using namespace Engine::Outlines;
using namespace Engine::Solids;
using namespace Palette;

inline const Vec3 Upward{0, 1, 0};
inline const Vec3 Downward{0, -1, 0};
inline const Vec3 Ahead{0, 0, 1};
inline const Vec3 Behind{0, 0, -1};

/// How far a decal lies off its surface, so that the two never flicker.
inline constexpr float Lift = 0.012f;

/// Finishes a model that never leaves the ground: it loses its undersides, and darkens towards its foot.
Shape Standing(const Shape& shape);
/// Stands a shape that runs along X, centred, midway between two points (x, z) and in line with them.
Shape Between(const Shape& shape, Vec2 from, Vec2 to);
/// An uneven round outline.
Outline Blot(float radius, int seed);
/// A leaf that arches from the origin towards +Z.
Shape Frond(float length, float width, Color color);
/// A faceted, uneven ball about the origin.
Shape Lump(Vec3 radii, Color color, int seed, int sides = 6);
/// A cloth of white and coloured stripes along X, centred, that slopes from the origin 0.9 towards -Z.
Shape StripedAwning(float length, Color color);

/// The mesh of the shape that `build` returns, built at the first call from that place in the code.
template <class Build>
MeshPtr Once(Build build) {
    static const MeshPtr mesh = Shape(build()).ToMesh();
    return mesh;
}

/// As `Once`, for a model with `count` variants; `build` is given the variant. Numbers wrap around.
template <class Variant, class Build>
MeshPtr OnceEach(Variant variant, int count, Build build) {
    static const std::vector<MeshPtr> meshes = [&] {
        std::vector<MeshPtr> all;
        for (int i = 0; i < count; ++i)
            all.push_back(Shape(build(static_cast<Variant>(i))).ToMesh());
        return all;
    }();
    return meshes[(int(variant) % count + count) % count];
}

/// As `Once`, for a model that differs between the settings.
template <class Build>
MeshPtr OnceEach(Setting setting, Build build) {
    return OnceEach(setting, 2, build);
}

/// As `Once`, for a model with levels from 1 to `top` in each setting. Other levels give the nearest.
template <class Build>
MeshPtr OnceEachLevel(Setting setting, int level, int top, Build build) {
    const int variant = 2 * (std::clamp(level, 1, top) - 1) + int(setting);
    return OnceEach(variant, 2 * top, [&](int i) { return build(static_cast<Setting>(i % 2), i / 2 + 1); });
}

} // namespace Content::Models
