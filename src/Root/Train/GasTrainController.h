#pragma once

#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/Train/BaseTrainController.h"

namespace Root::GasProduction {
class CarFuellerController;
}

namespace Root::StructureUpgrades {
class BuyPointController;
}

namespace Root::Train {

/// Has the player build the first pump and the tank, fill the tank, and serve two cars.
class GasTrainController : public BaseTrainController<GasTrainController> {
public:
    Ref<GasProduction::GasPumpController> firstGasPump;
    Ref<StructureUpgrades::BuyPointController> gasPumpBuyPoint;
    Ref<GasProduction::GasTankController> gasTankController;
    Ref<StructureUpgrades::BuyPointController> gasTankBuyPoint;
    Ref<GasProduction::GasTankHelperController> gasTankHelper;
    /// The holder of the tanker's nozzle.
    Ref<GasProduction::GasPumpHolderController> globalNozzleHolder;

    std::string_view TrainStructureId() const override { return "train-gas"; }

private:
    void OnTrainStart() override;
    void CheckCurrentStep() override;
    void OnTrainEnd() override;

    void Build(const Component& structure, const Component& buyPoint, std::string_view textKey);
    void TakeTankerNozzle();
    void FillTank();
    void TakePumpNozzle(GasProduction::CarFuelType fuelType, bool showHolder);
    void PutNozzleIntoCar();
    void TakeNozzleFromCar();
    void ReturnNozzle(bool isLastCar);

    void SetHoldersLocked(bool isLocked);
    /// Blocks every holder of the pump but the one given.
    void BlockHoldersExcept(const GasProduction::GasPumpHolderController* open);
    /// Opens the holder of the car's fuel alone, and points at it.
    SceneObject& PointAtRightHolder(std::string_view textKey);
    void PointAtFuelHole(std::string_view textKey);
    bool IsAnyNozzleOut() const;
    /// Of the tutorial's car; none before the car has started, and after it has gone.
    Ref<GasProduction::CarFuellerController> FuelHole() const;
    bool IsNozzleInCar() const;

    GasProduction::GasPumpManagementController::TaskPtr _carFuelTask;
};

} // namespace Root::Train
