/*
 * Takes the player through the toilet tutorial in steps 0 to 4: empty hands, a car with
 * passengers, dirty stalls, cleaning, and getting rid of the trash. The task in _carParkingTask
 * links the first half, as WaitForCar gets it and WaitForDirt follows its customers. The later
 * steps look only at the stalls and at what the player carries. Parking is switched off at the
 * start and on again at the end.
 */
#include "Root/Train/ToiletTrainController.h"

#include "Engine/Navigation/PathAgent.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Car/CarManagementController.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "Root/Parking/ParkingController.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Root/ToiletProduction/ToiletStallController.h"

namespace Root::Train {

using Camera::CameraScheduler;
using Npc::CustomerCar::Tasks::CarParkingTaskState;
using Parking::ParkingController;

namespace {

bool IsDirty(const Ref<ToiletProduction::ToiletStallController>& stall) {
    return stall->IsDirty();
}

} // namespace

void ToiletTrainController::OnTrainStart() {
    ParkingController::Instance().SetActive(false);
}

void ToiletTrainController::OnTrainEnd() {
    ParkingController::Instance().SetActive(true);
    CameraScheduler::FreezeView(2s);
}

void ToiletTrainController::CheckCurrentStep() {
    switch (CurrentStep()) {
    case 0:
        // The last step takes anything carried for trash, so the hands have to be empty before the
        // tutorial begins in earnest.
        if (!player->IsAnyInHands())
            CompleteStep();
        return;
    case 1:
        return WaitForCar();
    case 2:
        return WaitForDirt();
    case 3:
        return CleanStalls();
    case 4:
        return ThrowTrashAway();
    }
}

void ToiletTrainController::WaitForCar() {
    // The step completes only here, with a task in hand, which is why WaitForDirt can use
    // _carParkingTask without a null check.
    if (_carParkingTask && _carParkingTask->State == CarParkingTaskState::WaitForCustomers)
        return CompleteStep();
    // Another car comes for one that has left without letting anyone out.
    if (_carParkingTask && !_carParkingTask->IsCompleted)
        return;
    _carParkingTask = Car::CarManagementController::Instance().GenerateToiletTrainTask();
    CameraScheduler::ScheduleView(_carParkingTask->CarController->GetObject(), 20s);
}

// With one stall dirty and both passengers done, the count of 1 is not above 1, and
// HavePassengersFinished is what ends the step.
void ToiletTrainController::WaitForDirt() {
    // Two stalls are never dirty at once when the player cleans the first early, or stands in the other.
    if (DirtyCount() > 1 || HavePassengersFinished())
        return CompleteStep();
    if (!TakeFirstTime())
        return;
    for (const auto& passenger : _carParkingTask->Customers)
        passenger->Get<PathAgent>().maxSpeed = customersSpeed;
    CameraScheduler::ScheduleView(_carParkingTask->Customers.front()->GetObject(), 20s, true);
}

void ToiletTrainController::CleanStalls() {
    // The step before can end with no stall dirty, and then this one completes on its first check.
    if (DirtyCount() == 0) {
        CameraScheduler::FreezeView(1s);
        return CompleteStep();
    }
    if (TakeFirstTime()) {
        SetGoal(*toiletRoom, "goals.trains.toilet.clean-toilet");
        // The view of the passenger was asked for 20 seconds, so it is cleared first. Cleared
        // after the loop, the views of the stalls would go with it.
        CameraScheduler::ClearView();
        for (const auto& stall : Filtered(toiletStalls, IsDirty))
            CameraScheduler::ScheduleView(stall->cleanProgressPosition);
    }
    // Arrows are remade only when the counts differ, or their movement would start over in every
    // check. With two stalls dirty and two arrows nothing happens; when one stall is cleaned, 1
    // differs from 2, and a single arrow is put back.
    if (DirtyCount() != GetActiveArrowsCount()) {
        ClearArrows();
        for (const auto& stall : Filtered(toiletStalls, IsDirty))
            AddArrow(*stall->cleanProgressPosition);
    }
}

void ToiletTrainController::ThrowTrashAway() {
    if (!player->HaveCarryObjects()) {
        CompleteTrain();
    } else if (TakeFirstTime()) {
        PointAt(trash->GetObject(), "goals.trains.toilet.move-trash");
        CameraScheduler::ScheduleView(trash->GetObject(), 1s, true);
    }
}

int ToiletTrainController::DirtyCount() const {
    return int(std::ranges::count_if(toiletStalls, IsDirty));
}

bool ToiletTrainController::HavePassengersFinished() const {
    // Only the first stall is asked for its toilets, so the list must not be empty and the stalls
    // must share one controller.
    const auto& toilets = *toiletStalls.front()->toiletController;
    // A passenger that is gone counts as finished.
    return std::ranges::none_of(_carParkingTask->Customers, [&](const auto& passenger) {
        return passenger && toilets.CanHandleCustomer(*passenger);
    });
}

} // namespace Root::Train
