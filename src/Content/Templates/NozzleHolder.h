#pragma once

#include "Content/Templates/Parts.h"
#include "Root/GasProduction/GasPumpHolderController.h"

namespace Content::Templates {

/// A holder with its nozzle and hose. Its trigger, `reach` wide, lies before it and reaches `front` out.
Root::GasProduction::GasPumpHolderController&
AddNozzleHolder(SceneObject& parent, Vec3 position, Models::Fuel fuel, float reach, float front = 0.85f);

} // namespace Content::Templates
