#pragma once

#include "Root/Npc/Worker/Tasks/WorkerTask.h"

namespace Root::GasProduction {
class CarFuellerController;
class GasPumpHolderController;
} // namespace Root::GasProduction

namespace Root::Npc::CustomerCar::Tasks {
struct CarFuelTask;
}

namespace Root::Npc::Worker::Tasks {

/// Bring a nozzle from its holder to a car, or back.
struct MoveGasNozzleTask : WorkerTask {
    enum class TaskType { MoveToCar, MoveBack };

    Ref<GasProduction::GasPumpHolderController> GasPumpHolderController;
    Ref<GasProduction::CarFuellerController> CarFuellerController;
    std::shared_ptr<CustomerCar::Tasks::CarFuelTask> CarTask;
    TaskType Type = TaskType::MoveToCar;
};

} // namespace Root::Npc::Worker::Tasks
