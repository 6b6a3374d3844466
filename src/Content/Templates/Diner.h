#pragma once

#include "Content/Templates/Kitchen.h"
#include "Root/Cafe/CafeWorkersController.h"
#include "Root/Cafe/CafeZoneController.h"

namespace Content::Templates {

struct Diner {
    static constexpr float Width = 13;
    static constexpr float Depth = 18;

    Root::Cafe::CafeZoneController& zone;
    Root::KitchenProduction::KitchenController& kitchen;
    /// The scene sets their `toiletController`.
    Root::Cafe::CafeWorkersController& workers;
};

/// The structure "cafe-area" with all of the cafe and the kitchen, in a building whose south-east corner is
/// at (x, z) and which is sold outside its door on the east. The drive-through counter is in its north wall,
/// and "cafe-area-2" lies to the west.
Diner AddDiner(SceneObject& parent, Vec2 southEast, Setting setting);

} // namespace Content::Templates
