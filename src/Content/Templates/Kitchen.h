#pragma once

#include "Content/Templates/Structure.h"
#include "Root/KitchenProduction/KitchenController.h"

/// The kitchen's stations. Each is built into a structure whose buy points the caller places.
namespace Content::Templates {

/// 2.4 x 1.2, emptied from -Z.
Root::KitchenProduction::GrillController& AddGrill(Structure& structure);

/// 3.4 x 1.1, worked from +Z: hot dogs go in on the west, and boxes come out on the east.
Root::KitchenProduction::HotDogsBoxingTableController& AddBoxingTable(Structure& structure);

/// A counter of 3 x 1.1, worked from -Z, with its money pile to the east. Cars come from the west along a
/// lane that lies `DriveThroughLaneOffset` behind it.
Root::KitchenProduction::DeliveryTableController& AddDeliveryTable(Structure& structure, Setting setting);
inline constexpr float DriveThroughLaneOffset = 2.5f;

} // namespace Content::Templates
