#pragma once

#include "Engine/Core/Color.h"

namespace Engine {

/// How a mesh's surface looks. It is a plain value: a copy is as good as the original, and costs no draw
/// call.
struct Material {
    /// Multiplies the mesh's own colours. An alpha below 1 lets what is behind show through.
    Color color{};
    /// From 0, lit by the scene, to 1, shining in its own colour.
    float glow = 0;
    /// How strongly the sun glints on it, in 0..1.
    float gloss = 0.25f;

    bool operator==(const Material&) const = default;
};

} // namespace Engine
