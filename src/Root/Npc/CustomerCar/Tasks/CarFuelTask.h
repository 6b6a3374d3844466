#pragma once

#include "Root/GasProduction/CarFuelType.h"
#include "Root/Npc/CustomerCar/Tasks/CustomerCarTask.h"

namespace Root::GasProduction {
class GasPumpController;
}

namespace Root::Npc::CustomerCar::Tasks {

/// Stop at a pump and be filled.
struct CarFuelTask : CustomerCarTask {
    Ref<GasProduction::GasPumpController> GasPumpController;
    float FuelAmount = 0;
    float AlreadyFilledAmount = 0;
    /// Set once the car has stopped at the pump.
    bool IsReachedTarget = false;
    GasProduction::CarFuelType FuelType = GasProduction::CarFuelType::Red;
    UtcTime Created = Clock::UtcNow();

    bool IsFull() const { return AlreadyFilledAmount >= FuelAmount; }
};

} // namespace Root::Npc::CustomerCar::Tasks
