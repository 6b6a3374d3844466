#pragma once

#include "Content/Templates/Parts.h"
#include "Root/GasProduction/GasPumpHolderController.h"

namespace Content::Templates {

/// A holder with its nozzle and hose. Its trigger, `reach` wide, lies before it.
Root::GasProduction::GasPumpHolderController& AddNozzleHolder(SceneObject& parent, Vec3 position,
                                                              Models::Fuel fuel, float reach);

} // namespace Content::Templates
