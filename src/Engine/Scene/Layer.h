#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// A kind of object that casts, collisions and navigation tell apart. The game numbers its own from 8 to 31.
struct Layer {
    int index = 0;
    std::string_view name = "Default";

    constexpr bool operator==(const Layer& other) const { return index == other.index; }
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}
    constexpr explicit LayerMask(std::uint32_t layerBits) : bits(layerBits) {}

    constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask(bits & ~other.bits); }
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask(a.bits | b.bits);
}

namespace Layers {
inline constexpr Layer Default{};
inline constexpr Layer IgnoreRaycast{1, "Ignore Raycast"};

inline constexpr LayerMask All{~0u};
/// What a cast sees unless it is told otherwise.
inline constexpr LayerMask DefaultCast = All.Without(IgnoreRaycast);
} // namespace Layers

} // namespace Engine
