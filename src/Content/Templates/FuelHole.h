#pragma once

#include "Content/Templates/Parts.h"
#include "Root/GasProduction/CarFuellerController.h"

namespace Content::Templates {

/// Gives one of a car's models its fuel hole, on its left side.
Root::GasProduction::CarFuellerController& AddFuelHole(SceneObject& model,
                                                       Root::Npc::CustomerCar::CustomerCarController& car);

} // namespace Content::Templates
