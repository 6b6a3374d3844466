/*
 * Offers the steps of fuelling one at a time, and what is in the hands selects the step. Empty
 * hands may take the tanker's nozzle, a pump's nozzle for a waiting car, or the nozzle out of a
 * full car. A held nozzle goes into the tank, into a car that needs it, or back to its holder.
 * Once an errand changes the hands, the next choice finds the following step by itself, so no
 * state is kept here.
 */
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasNozzleController.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasTankController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Npc/Worker/Tasks/MoveGasNozzleTask.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "drive/Autopilot/Errand.h"

namespace Drive {

using namespace Engine;
using namespace Root::GasProduction;
using Root::Npc::CustomerCar::Tasks::CarFuelTask;
using enum Errand::Manner;

namespace {

using FuelTask = std::shared_ptr<CarFuelTask>;

constexpr double CarWorth = 30;

Until HandsChange(const Lot& lot) {
    // Compares with the item held when the errand was offered, so both losing it and swapping it
    // end the errand.
    return [&lot, held = lot.Hands().CurrentHandItem()] { return lot.Hands().CurrentHandItem() != held; };
}

std::vector<FuelTask> CarsAtPumps(const Lot& lot) {
    const auto* pumps = lot.First<GasPumpManagementController>();
    // Cars still on their way to the pump are left out, and a lot without pumps gives an empty
    // list.
    return pumps ? Filtered(pumps->ActiveTasks(), &CarFuelTask::IsReachedTarget) : std::vector<FuelTask>{};
}

const CarFuellerController& HoleOf(const FuelTask& task) {
    return *task->CarController->FuelController();
}

const GasPumpHolderController& HolderFor(const FuelTask& task) {
    return *task->GasPumpController->HolderOf(task->FuelType);
}

bool NeedsNozzle(const FuelTask& task) {
    // A busy hole already has a nozzle in it, so a second one is of no use even though the car is
    // not full.
    return !task->IsFull() && !HoleOf(task).IsBusy();
}

bool HasWorker(const FuelTask& task) {
    // Looks through the people for a worker whose current task is this very car. Without this the
    // player and the worker would go for the same nozzle.
    return std::ranges::any_of(Slot<Agents>().people, [&](const WalkAgent* person) {
        const auto* worker = person->Find<Root::Npc::Worker::WorkerController>();
        const auto* job =
            worker ? dynamic_cast<Root::Npc::Worker::Tasks::MoveGasNozzleTask*>(worker->CurrentTask().get())
                   : nullptr;
        return job && job->CarTask == task;
    });
}

Errand TakeNozzle(const Lot& lot, std::string_view what, const GasPumpHolderController& holder,
                  double worth) {
    // Ends as soon as the nozzle is busy, whoever took it, or when the hands have caught anything
    // else.
    return {what, holder, Touch, worth,
            [&lot, &holder] { return holder.nozzle->IsBusy || lot.Hands().IsAnyInHands(); }};
}

void OfferTank(const Lot& lot, Errands& errands) {
    const auto* tanker = lot.First<GasTankHelperController>();
    const auto* fuel = lot.First<GasWarehouseManagerController>();
    // A maximum of zero is turned away here, before it is divided by below.
    if (!tanker || !fuel || fuel->MaxGasCount() <= 0 || tanker->nozzleController->IsBusy)
        return;
    const auto& holder = tanker->nozzleController->Holder();
    const float share = fuel->GasCount / fuel->MaxGasCount();
    // Refilling starts below half and becomes urgent below 15. With a maximum of 100, 40 left is
    // worth 25, less than a car, while 14 left is worth 200.
    if (holder && !holder->IsBlocked() && share < 0.5f)
        errands.push_back(
            TakeNozzle(lot, "take the tanker's nozzle", *holder, fuel->GasCount < 15 ? 200 : 25));
}

void OfferCar(const Lot& lot, const FuelTask& task, Errands& errands) {
    const CarFuellerController& hole = HoleOf(task);
    const GasPumpHolderController& holder = HolderFor(task);
    // Worth 36 against 30 for a waiting car, so at equal distance and wait the finished car comes
    // first, and its nozzle is free for the next.
    if (task->IsFull() && hole.IsBusy())
        errands.push_back({"take the nozzle out of a car", hole, Touch, 1.2 * CarWorth,
                           [&lot, &hole] { return !hole.IsBusy() || lot.Hands().IsAnyInHands(); }});
    else if (NeedsNozzle(task) && !holder.nozzle->IsBusy && !holder.IsBlocked())
        errands.push_back(TakeNozzle(lot, "take a nozzle for a car", holder, CarWorth));
}

void OfferPlaceFor(const Lot& lot, const GasNozzleController& nozzle, Errands& errands) {
    const auto wantsIt = [&](const FuelTask& task) {
        // The nozzle must be the one that the car's own pump has for its fuel; another of the same
        // fuel does not count.
        return NeedsNozzle(task) && HolderFor(task).nozzle == &nozzle;
    };
    const auto* tank = lot.First<GasTankController>();
    if (nozzle.fuelType == CarFuelType::Global && tank)
        errands.push_back({"fill the tank", tank, Touch, CarWorth, HandsChange(lot)});
    else if (const FuelTask task = FirstWhere(CarsAtPumps(lot), wantsIt))
        errands.push_back({"put the nozzle into a car", HoleOf(task), Touch, CarWorth, HandsChange(lot)});
    else if (!nozzle.Holder()->IsBlocked())
        errands.push_back({"hang the nozzle up", *nozzle.Holder(), Touch, CarWorth, HandsChange(lot)});
}

} // namespace

void OfferFuelErrands(const Lot& lot, Errands& errands) {
    if (const GasNozzleController* nozzle = GasNozzleController::HeldBy(lot.Hands()))
        OfferPlaceFor(lot, *nozzle, errands);
    // This also stops a player who carries goods, since the errands below need empty hands.
    if (lot.Hands().IsAnyInHands())
        return;
    OfferTank(lot, errands);
    for (const FuelTask& task : CarsAtPumps(lot))
        if (!HasWorker(task))
            OfferCar(lot, task, errands);
}

} // namespace Drive
