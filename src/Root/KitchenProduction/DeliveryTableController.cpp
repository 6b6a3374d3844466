/*
 * Hands boxes to queued cars, one car at a time. TryGetPickupTask adds a car to the queue; Update
 * keeps the queued cars moving to their places, and Serve gives the front one a box per interval
 * while the interaction point is active. A car leaves the queue as its last box takes off, and the
 * money for all its boxes comes when that box lands.
 */
#include "Root/KitchenProduction/DeliveryTableController.h"

#include "Engine/Scene/Marks.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarPickupTask.h"
#include "Root/Production/InteractionPointController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Production/Producer.h"
#include "Root/UI/SceneUI/CounterTableUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::KitchenProduction {

void DeliveryTableController::OnStart() {
    _counterTableUIController = UI::SceneUI::SceneUIController::Instance().CreateCounterTable(
        0, hotDogsSprite, *counterTablePosition);
}

void DeliveryTableController::OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& row) {
    if (row.HaveEmployee)
        interactionPointController->SetAlwaysActive(true);
}

std::shared_ptr<DeliveryTableController::PickupTask> DeliveryTableController::TryGetPickupTask() {
    if (std::ssize(_currentQueue) >= maxQueue)
        return nullptr;
    const auto task = std::make_shared<PickupTask>();
    task->DeliveryTableController = this;
    task->BoxesCount = Random::Between(1, 4);
    return _currentQueue.emplace_back(task);
}

Vec3 DeliveryTableController::QueuePlace(int index) const {
    // Index 0 is the first position and 1 the second; places further back rely on Lerp going on
    // past 1.
    return Lerp(firstCarPosition->Position(), secondCarPosition->Position(), float(index));
}

const DeliveryTableController::PickupTask* DeliveryTableController::WaitingCar() const {
    // A car becomes the current one while still driving up, so it is served only once within 0.5
    // of the first place.
    const bool isAtCounter = _currentCarTask && Distance(_currentCarTask->CarController->Position(),
                                                         firstCarPosition->Position()) <= 0.5f;
    return isAtCounter ? _currentCarTask.get() : nullptr;
}

void DeliveryTableController::Update() {
    for (int place = 0; const auto& task : _currentQueue)
        task->CarController->MoveToTarget(QueuePlace(place++));
    Serve();
}

void DeliveryTableController::Serve() {
    if (!_currentCarTask && !_currentQueue.empty()) {
        _currentCarTask = _currentQueue.front();
        // Each new car waits a whole interval for its first box, whatever time had run up before.
        _timeLeft.Reset();
    }
    if (!WaitingCar())
        return;
    ChangeCounter(_currentCarTask.get());
    if (interactionPointController->IsActive() && CurrentUpgrade() && _timeLeft.Tick(CurrentUpgrade()->Speed))
        GiveBoxToCar();
}

void DeliveryTableController::GiveBoxToCar() {
    // A copy of the shared pointer, as the flight still needs the task after _currentCarTask is
    // emptied below.
    const auto task = _currentCarTask;
    if (!task || boxesProducer->IsEmpty())
        return;
    ++task->AlreadyTakenCount;
    // Settled now: by the time that this box lands, the last one may be in the air behind it.
    const bool isLastBox = task->HasAllBoxes();
    // Done before the box lands, so that Serve turns to the next car and does not give this one a
    // box too many.
    if (isLastBox)
        RemoveFirst(_currentQueue, std::exchange(_currentCarTask, nullptr));

    const auto box = boxesProducer->FreeObjects(1).front();
    GasProduction::Helpers::AnimationHelper::DoBringMoveObject(*box, firstCarPosition->Position(), 2, 0.5f,
                                                               true)
        .OnComplete(this, [=, this] {
            box->SetActive(false).Destroy();
            ChangeCounter(task.get());
            // At 5 for a box and 3 boxes, the last landing pays 15 and the two before it pay
            // nothing.
            if (isLastBox)
                moneyProducerController->Produce(double(CurrentUpgrade()->MoneyCount) * task->BoxesCount);
        });
}

void DeliveryTableController::ChangeCounter(const PickupTask* task) {
    _counterTableUIController->ShowRemaining(task ? task->BoxesCount - task->AlreadyTakenCount : 0);
}

void DeliveryTableController::DrawMarks(Marks& marks) const {
    for (int place = 0; drawPoint && place < maxQueue; ++place)
        marks.Sphere(QueuePlace(place), 0.3f, Colors::Green);
}

} // namespace Root::KitchenProduction
