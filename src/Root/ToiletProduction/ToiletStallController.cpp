/*
 * Runs one stall through its states: free, busy with a customer, dirty, or taken by the player.
 * ToiletController makes it Busy and sets CurrentTask; EndShit collects the money and leaves it
 * Free or Dirty; CheckDirt frees it once the trash is gone. Update polls the player, the customer
 * and the dirt in every frame, and they all move the same door.
 */
#include "Root/ToiletProduction/ToiletStallController.h"

#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Production/Producer.h"
#include "Root/ToiletProduction/TargetInsideCheckController.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Root/UI/SceneUI/ActionIndicatorUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::ToiletProduction {

using enum ToiletStallStatus;
using enum ToiletStallDoorStatus;

namespace {

float AngleOf(ToiletStallDoorStatus doorStatus) {
    switch (doorStatus) {
    case Open:
        return -90;
    case Closed:
        return 0;
    case LittleOpen:
        return -20;
    }
    throw std::out_of_range("doorStatus");
}

} // namespace

void ToiletStallController::Start() {
    // The indicator has to exist before ChangeShitProgress, which uses it unchecked.
    _cleanProgressIndicator =
        UI::SceneUI::SceneUIController::Instance().CreateActionIndicator(*cleanProgressPosition);
    _cleanProgressIndicator->GetObject().SetLocalScale(indicatorScale);
    ChangeShitProgress(1);
    toiletController->RegisterToiletStall(*this);
    ShowDirt(false);
}

void ToiletStallController::Update() {
    CheckPlayer();
    CheckCustomer();
    CheckDirt();
}

// Only a Free stall can become the player's, and then no customer is sent to it. The door is open
// while the player stands before it and shut once they are only inside. The two zones must
// overlap: a frame with the player in neither frees the stall and brings the blocking collider
// back.
void ToiletStallController::CheckPlayer() {
    const bool isAtDoor = outsideZoneChecker->isTargetInside;
    if (Status == Free && isAtDoor) {
        Status = PlayerInside;
        playerBlockCollider->SetActive(false);
    }
    if (Status != PlayerInside)
        return;
    ChangeDoorState(isAtDoor ? Open : Closed);
    if (!isAtDoor && !insideZoneChecker->isTargetInside) {
        Status = Free;
        playerBlockCollider->SetActive(true);
    }
}

void ToiletStallController::CheckCustomer() {
    using enum Npc::Customer::Tasks::CustomerToiletTaskState;
    if (!CurrentTask)
        return;
    if (CurrentTask->State == MakingShit)
        ChangeDoorState(Closed);
    else if (CurrentTask->State == GoingToToilet &&
             Distance(CurrentTask->CustomerController->Position(), door->Position()) < customerDistanceToOpen)
        ChangeDoorState(Open);
}

void ToiletStallController::CheckDirt() {
    if (!IsDirty() || !trashProducer->IsEmpty())
        return;
    Status = Free;
    ChangeDoorState(Closed);
    ShowDirt(false);
}

void ToiletStallController::ShowDirt(bool isDirty) {
    for (const auto& dirt : trashObjects)
        dirt->SetActive(isDirty);
}

void ToiletStallController::ChangeDoorState(ToiletStallDoorStatus doorStatus) {
    // The checks ask for the same state frame after frame; without this, each call would start a
    // new rotation.
    if (doorStatus == _doorStatus)
        return;
    Tweens::Rotate(*door, FromYaw(AngleOf(doorStatus)), 0.3f, Space::Local).SetEase(Ease::Linear);
    _doorStatus = doorStatus;
}

void ToiletStallController::ChangeShitProgress(float progress) {
    _cleanProgressIndicator->SetProgress(Clamp01(progress));
    if (progress >= 1)
        _cleanProgressIndicator->Hide();
    else
        _cleanProgressIndicator->Show();
}

void ToiletStallController::EndShit() {
    ChangeDoorState(Open);
    ChangeShitProgress(1);
    // With a limit of 2, the first use leaves the stall free and the second makes it dirty and
    // resets the count. A train task adds the whole limit, so it dirties the stall at once.
    // CurrentTask is read here, before it is cleared.
    _shitCount += CurrentTask && CurrentTask->IsTrainTask ? shitCountBeforeDirty : 1;
    moneyProducer->Produce(moneyGenerationCount);
    CurrentTask = nullptr;
    Status = _shitCount >= shitCountBeforeDirty ? Dirty : Free;
    if (IsDirty()) {
        _shitCount = 0;
        trashProducer->Produce(1);
        ShowDirt(true);
    }
    Run(SwingDoorBack(IsDirty() ? LittleOpen : Closed));
}

Task<> ToiletStallController::SwingDoorBack(ToiletStallDoorStatus to) {
    co_await Delay(2s);
    // The door may have moved during the delay: if cleaning has already closed it, it must not go
    // back to LittleOpen.
    if (_doorStatus == Open)
        ChangeDoorState(to);
}

} // namespace Root::ToiletProduction
