#pragma once

#include "Content/Models/Kit.h"

/// Small plants that grow wild as well as in planters and by the pond.
namespace Content::Models::Plants {

/// Three blossoms over leaves, about 1 across.
Shape FlowerClump(Color petals);
/// About 0.8 across, with a blossom on top.
Shape BarrelCactus();
/// A flat blossom of radius 1 that faces up.
Shape Blossom(Color petals);
/// Five blades, 0.5 high.
Shape Blades(Color color);

inline constexpr Color CactusGreen = Color::Hex(0x4caf6a);

} // namespace Content::Models::Plants
