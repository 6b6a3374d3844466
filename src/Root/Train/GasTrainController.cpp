/*
 * Leads the player through the gas station by a numbered list of steps. CheckCurrentStep runs in
 * every frame and calls the method for the current step, which shows its hints once and calls
 * CompleteStep when the game has reached the wanted state. Steps 1 to 4 build the pump and the
 * tank and fill the tank; 5 to 8 serve a blue car and 9 to 12 a red one with the same methods.
 * Nozzle holders are blocked and opened along the way, so that the player can only take the right
 * one.
 */
#include "Root/Train/GasTrainController.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/Car/CarManagementController.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/StructureUpgrades/BuyPointController.h"

namespace Root::Train {

using Camera::CameraScheduler;
using Car::CarManagementController;
using GasProduction::CarFuelType;

namespace {

constexpr const char* FillTankerGoal = "goals.trains.gas.fill-tanker";
constexpr const char* FillCarGoal = "goals.trains.gas.fill-car";
constexpr const char* ReturnNozzleGoal = "goals.trains.gas.return-nozzle";

} // namespace

void GasTrainController::OnTrainStart() {
    // The regular car management is off during the tutorial, which asks for its two cars itself in
    // TakePumpNozzle.
    CarManagementController::Instance().ChangeActive(false);
    SetHoldersLocked(true);
}

void GasTrainController::OnTrainEnd() {
    CarManagementController::Instance().ChangeActive(true);
    SetHoldersLocked(false);
    CameraScheduler::FreezeView(2s);
}

void GasTrainController::CheckCurrentStep() {
    switch (CurrentStep()) {
    case 0:
        return CompleteStep();
    case 1:
        return Build(*firstGasPump, *gasPumpBuyPoint, "goals.trains.gas.build-pump");
    case 2:
        return Build(*gasTankController, *gasTankBuyPoint, "goals.trains.gas.build-tanker");
    case 3:
        return TakeTankerNozzle();
    case 4:
        return FillTank();
    case 5:
        return TakePumpNozzle(CarFuelType::Blue, true);
    case 9:
        return TakePumpNozzle(CarFuelType::Red, false);
    case 6:
    case 10:
        return PutNozzleIntoCar();
    case 7:
    case 11:
        return TakeNozzleFromCar();
    case 8:
    case 12:
        return ReturnNozzle(CurrentStep() == 12);
    }
}

void GasTrainController::Build(const Component& structure, const Component& buyPoint,
                               std::string_view textKey) {
    // Steps count from 0 again in every visit, so a structure that was built earlier passes its
    // step at once, without hints.
    if (structure.GetObject().IsActive()) {
        CompleteStep();
    } else if (TakeFirstTime()) {
        PointAt(buyPoint.GetObject(), textKey);
        CameraScheduler::ScheduleView(buyPoint.GetObject());
    }
}

// The tanker's holder has been locked since OnTrainStart. It opens with the hint and is blocked
// again as soon as its nozzle is out.
void GasTrainController::TakeTankerNozzle() {
    if (gasTankHelper->nozzleController->IsBusy) {
        globalNozzleHolder->SetBlocked(true);
        CompleteStep();
    } else if (TakeFirstTime()) {
        SceneObject& marker = gasTankHelper->gasTankerCarPoint->GetObject();
        PointAt(marker, FillTankerGoal);
        globalNozzleHolder->SetBlocked(false);
        CameraScheduler::ScheduleView(marker);
    }
}

void GasTrainController::FillTank() {
    if (GasProduction::GasWarehouseManagerController::Instance().IsFull())
        CompleteStep();
    else if (TakeFirstTime())
        PointAt(gasTankHelper->gasTankPoint->GetObject(), FillTankerGoal);
    else if (gasTankController->IsBusy())
        ClearArrows();
}

void GasTrainController::TakePumpNozzle(CarFuelType fuelType, bool showHolder) {
    if (IsAnyNozzleOut()) {
        // One nozzle is out, so all holders close until ReturnNozzle opens the matching one again.
        BlockHoldersExcept(nullptr);
        return CompleteStep();
    }
    if (!IsFirstTimeStep)
        return;
    // No car may be available yet. The first-time flag is therefore cleared by hand, and only
    // after a task has come back; TakeFirstTime would use it up on a failed try, and no car would
    // ever be asked for again.
    _carFuelTask = CarManagementController::Instance().GenerateFuelTrainTask(fuelType);
    if (!_carFuelTask)
        return;
    IsFirstTimeStep = false;
    SceneObject& holder = PointAtRightHolder(FillCarGoal);
    CameraScheduler::FreezeView(1s);
    CameraScheduler::ScheduleView(_carFuelTask->CarController->GetObject(), 3s);
    if (showHolder)
        CameraScheduler::ScheduleView(holder);
}

void GasTrainController::PutNozzleIntoCar() {
    if (IsNozzleInCar())
        CompleteStep();
    else if (TakeFirstTime())
        PointAtFuelHole(FillCarGoal);
}

void GasTrainController::TakeNozzleFromCar() {
    // A car that has gone counts as one without a nozzle, so the step cannot hang on it.
    if (!IsNozzleInCar())
        CompleteStep();
    else if (_carFuelTask->IsFull() && TakeFirstTime())
        PointAtFuelHole(ReturnNozzleGoal);
}

// The hint opens the holder of the car's fuel, which was blocked when the nozzle was taken. Step 8
// goes on to the second car, while step 12 ends the tutorial.
void GasTrainController::ReturnNozzle(bool isLastCar) {
    if (IsAnyNozzleOut()) {
        if (TakeFirstTime())
            PointAtRightHolder(ReturnNozzleGoal);
    } else if (isLastCar) {
        CompleteTrain();
    } else {
        CompleteStep();
    }
}

void GasTrainController::SetHoldersLocked(bool isLocked) {
    // A copy, so that adding the tanker's holder does not put it into the pump's own list, which
    // BlockHoldersExcept goes through.
    auto holders = firstGasPump->nozzleHolders;
    holders.push_back(globalNozzleHolder);
    for (const auto& holder : holders) {
        holder->SetBreakable(!isLocked);
        holder->SetBlocked(isLocked);
    }
}

// With nullptr no holder matches, and all of them are blocked.
void GasTrainController::BlockHoldersExcept(const GasProduction::GasPumpHolderController* open) {
    for (const auto& holder : firstGasPump->nozzleHolders)
        holder->SetBlocked(holder != open);
}

// Needs the car task from TakePumpNozzle, whose fuel type decides which holder opens.
SceneObject& GasTrainController::PointAtRightHolder(std::string_view textKey) {
    const auto holder = firstGasPump->HolderOf(_carFuelTask->FuelType);
    BlockHoldersExcept(holder.Get());
    PointAt(*holder->defaultPosition, textKey);
    return *holder->defaultPosition;
}

void GasTrainController::PointAtFuelHole(std::string_view textKey) {
    SceneObject& point = *FuelHole()->arrowPosition;
    SetGoal(point, textKey);
    AddArrow(point);
}

bool GasTrainController::IsAnyNozzleOut() const {
    return std::ranges::any_of(firstGasPump->nozzleHolders,
                               [](const auto& holder) { return holder->nozzle->IsBusy; });
}

Ref<GasProduction::CarFuellerController> GasTrainController::FuelHole() const {
    return _carFuelTask->CarController ? _carFuelTask->CarController->FuelController() : nullptr;
}

bool GasTrainController::IsNozzleInCar() const {
    return FuelHole() && FuelHole()->IsBusy();
}

} // namespace Root::Train
