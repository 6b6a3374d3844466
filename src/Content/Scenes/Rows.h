#pragma once

#include "Content/Scenes/SitePlan.h"
#include "Content/Templates/FuelStation.h"

namespace Content {

// Each row is a bed of grass or sand until it is bought, and then a marked bay with an island beside it.

/// In the plan's order.
std::vector<Templates::Pump> AddPumpRows(SceneObject& parent, const SitePlan& plan);
void AddParkingRows(SceneObject& parent, const SitePlan& plan);

} // namespace Content
