#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Graphics/Mesh.h"
#include "Root/GasProduction/CarFuelType.h"

/// The game's models. Unless its contract says otherwise a model is built once and shared, stands on its
/// origin, and has no underside. People and vehicles face +Z; all else shows its front to the camera, at -Z.
/// Sizes are width x height x depth, and points are local to the model.
namespace Content::Models {

using Engine::Color;
using Engine::MeshPtr;
using Engine::Vec2;
using Engine::Vec3;

/// The landscape of a map, which also decides the colours of its buildings and banknotes.
enum class Setting { Country, Desert };

using Fuel = Root::GasProduction::CarFuelType;

namespace Palette {

inline constexpr Color Asphalt = Color::Hex(0x5b6275);
inline constexpr Color Marking = Color::Hex(0xf4f1e8);
inline constexpr Color Pavement = Color::Hex(0xd9d3c7);
inline constexpr Color Grass = Color::Hex(0x7cc95a);
inline constexpr Color Sand = Color::Hex(0xefc987);
inline constexpr Color Sandstone = Color::Hex(0xd9825b);
inline constexpr Color Stone = Color::Hex(0xa9b0bd);
inline constexpr Color Leaf = Color::Hex(0x4fb04a);
inline constexpr Color Pine = Color::Hex(0x2f9160);
inline constexpr Color Straw = Color::Hex(0xf2cd5c);

inline constexpr Color Cream = Color::Hex(0xfff4dc);
inline constexpr Color White = Color::Hex(0xfdfdfb);
inline constexpr Color Glass = Color::Hex(0x9fdcf2);
inline constexpr Color Steel = Color::Hex(0xcbd3df);
inline constexpr Color Slate = Color::Hex(0x6f7a94);
inline constexpr Color Ink = Color::Hex(0x2b2f45);
inline constexpr Color Rubber = Color::Hex(0x383c4e);
inline constexpr Color Wood = Color::Hex(0xdba362);
inline constexpr Color Bark = Color::Hex(0x96603a);
inline constexpr Color Cardboard = Color::Hex(0xe3ae6b);
inline constexpr Color Lamp = Color::Hex(0xfff3b0);

inline constexpr Color Red = Color::Hex(0xf0483e);
inline constexpr Color Coral = Color::Hex(0xf2543d);
inline constexpr Color Orange = Color::Hex(0xff8f2b);
inline constexpr Color Yellow = Color::Hex(0xffc928);
inline constexpr Color Green = Color::Hex(0x46c35f);
inline constexpr Color Teal = Color::Hex(0x21b5b0);
inline constexpr Color Sky = Color::Hex(0x4a9df0);
inline constexpr Color Blue = Color::Hex(0x3b82f6);
inline constexpr Color Navy = Color::Hex(0x364a86);
inline constexpr Color Purple = Color::Hex(0x8b5cf6);
inline constexpr Color Pink = Color::Hex(0xff7fb0);

constexpr Color Trim(Setting setting) {
    return setting == Setting::Country ? Coral : Teal;
}

constexpr Color Ground(Setting setting) {
    return setting == Setting::Country ? Grass : Sand;
}

constexpr Color Money(Setting setting) {
    return setting == Setting::Country ? Green : Sky;
}

/// The tanker's fuel is green.
constexpr Color OfFuel(Fuel fuel) {
    return fuel == Fuel::Red ? Red : fuel == Fuel::Blue ? Blue : fuel == Fuel::Yellow ? Yellow : Green;
}

} // namespace Palette
} // namespace Content::Models
