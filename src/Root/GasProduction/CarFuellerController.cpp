/*
 * Drives a car's fuel hole from two sides. The trigger handlers let a player hand over a nozzle,
 * while Update shows the progress of the car's fuel task and pours fuel into it.
 * TakeOrReleaseGasNozzle is the shared entry for a hand-over: whether _nozzle is set decides if
 * the hole gives or takes. Both sides look the task up afresh through FuelTask, and without one
 * nothing is handed over or filled.
 */
#include "Root/GasProduction/CarFuellerController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Audio/SoundCategories.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Production/HandOver.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "Root/UI/SceneUI/SceneUIController.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::GasProduction {

using Character::EntityCarryController;
using TarvexSdk::Metrics::MetricsManager;
using ToSdk::AchievementsManager;

namespace {

void CountFuelledCar() {
    MetricsManager::AddEvent("TakeNozzleFromCar");
    AchievementsManager::IncreaseProgress("fuel-10", 1);
    AchievementsManager::IncreaseProgress("fuel-50", 1);
    Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::FuelCar, 1);
}

} // namespace

void CarFuellerController::Start() {
    _actionIndicator =
        UI::SceneUI::SceneUIController::Instance().CreateActionIndicator(*actionIndicatorPosition);
    _actionIndicator->SetIcon(fuelIcon)
        .SetFillBackgroundColor(completeColor)
        .GetObject()
        .SetLocalScale(sizeScale);
}

// The cast yields null both for a car with no task and for one whose task is of another kind, so
// callers test one pointer.
CarFuellerController::CarFuelTask* CarFuellerController::FuelTask() const {
    return dynamic_cast<CarFuelTask*>(car->CurrentTask().get());
}

void CarFuellerController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player))
        TakeOrReleaseGasNozzle(other.Get<EntityCarryController>(), true);
}

void CarFuellerController::OnTriggerStay(Collider& other) {
    // A player who waits at the car is served as soon as it is full, or as soon as the car that
    // stopped round them asks for the nozzle in their hand. A wrong nozzle is refused only on entering.
    if (!other.HasTag(Tags::Player))
        return;
    auto& carry = other.Get<EntityCarryController>();
    const CarFuelTask* task = FuelTask();
    if (task && CanServe(*task, carry))
        TakeOrReleaseGasNozzle(carry, true);
}

// Repeats the conditions of TryGiveNozzle and TryTakeNozzle without their effects. It is asked on
// every stay, where going straight to TryTakeNozzle would repeat the refusal's sound, vibration
// and metric.
bool CarFuellerController::CanServe(const CarFuelTask& task, const EntityCarryController& carry) const {
    if (_nozzle)
        return task.IsFull() && !carry.IsAnyInHands();
    const GasNozzleController* held = GasNozzleController::HeldBy(carry);
    return !task.IsFull() && held && held->fuelType == task.FuelType;
}

void CarFuellerController::TakeOrReleaseGasNozzle(EntityCarryController& carry, bool isPlayer) {
    const CarFuelTask* task = FuelTask();
    if (task && (_nozzle ? TryGiveNozzle(*task, carry, isPlayer) : TryTakeNozzle(*task, carry, isPlayer)))
        Production::AnnounceHandOver(*car, isPlayer);
}

bool CarFuellerController::TryTakeNozzle(const CarFuelTask& task, EntityCarryController& carry,
                                         bool isPlayer) {
    GasNozzleController* nozzle = GasNozzleController::HeldBy(carry);
    if (task.IsFull() || !nozzle)
        return false;
    // Reached only with a nozzle in hand and a car that still needs fuel, so empty hands and a
    // full car are turned away silently.
    if (nozzle->fuelType != task.FuelType) {
        Refuse(task, *nozzle);
        return false;
    }
    _actionIndicator->StopPulse();
    carry.ReleaseSingleHandObject();
    SetUpNozzle(*nozzle);
    if (isPlayer)
        MetricsManager::AddEvent("PutNozzleToCar");
    return true;
}

void CarFuellerController::Refuse(const CarFuelTask& task, const GasNozzleController& nozzle) {
    if (nozzle.fuelType == CarFuelType::Global)
        AchievementsManager::IncreaseProgress("wrong-hole", 1);
    MetricsManager::AddEvent("IncorrectFuelNozzle");
    _actionIndicator->StartPulse();
    task.GasPumpController->HolderOf(task.FuelType)->EnableTrainArrow();
    TarvexSdk::Audio::AudioManager::PlaySound(SoundCategories::Wrong);
    ToSdk::VibrationsManagerNew::VibrateFailure();
}

bool CarFuellerController::TryGiveNozzle(const CarFuelTask& task, EntityCarryController& carry,
                                         bool isPlayer) {
    if (!task.IsFull() || carry.IsAnyInHands())
        return false;
    const auto nozzle = std::exchange(_nozzle, nullptr);
    carry.AddObjectToSingleHand(nozzle->GetObject());
    nozzle->SetAnimation(false);
    // It may be taken out before the frame that would have noticed that the car is full.
    car->IsActiveFueling = false;
    if (isPlayer) {
        nozzle->Holder()->RememberPlayer(carry);
        CountFuelledCar();
    }
    return true;
}

// Checks neither the fuel nor whether the hole is free; TakeOrReleaseGasNozzle and TryTakeNozzle
// settle both before it is called from there.
void CarFuellerController::SetUpNozzle(GasNozzleController& nozzle) {
    _nozzle = nozzle;
    nozzle.SetAnimation(true);
    Helpers::AnimationHelper::Dock(nozzle.GetObject(), GetObject(), *nozzlePosition, 0.5f);
}

void CarFuellerController::Update() {
    CarFuelTask* task = FuelTask();
    if (task && car->IsReachedTarget(1)) {
        const auto holder = task->GasPumpController->HolderOf(task->FuelType);
        // The flag is set on the first frame at the pump, so the holder is asked once and not
        // every frame. It is cleared below when the car has no fuel task.
        if (!std::exchange(_hasAsked, true) && holder)
            holder->OfferNozzle();
        ShowProgress(*task);
    }
    _hasAsked &= bool(task);
    // A nozzle still in the hole after the task has ended matches neither branch, which leaves the
    // visibility as it was.
    if (task && _nozzle)
        Fill(*task);
    else if (!task && !_nozzle)
        SetVisible(false);
}

void CarFuellerController::ShowProgress(const CarFuelTask& task) {
    const auto look = std::ranges::find(colors, task.FuelType, &WrappedColor::fuelType);
    if (look == colors.end())
        throw InvalidOperationError("The fuel hole has no colour for the fuel that its car asks for");
    const Picture& icon = task.IsFull() ? completeIcon : look->icon ? look->icon : fuelIcon;
    _actionIndicator->SetInnerBackgroundColor(look->color).SetIcon(icon).Show();
    // 5 of 20 gives 0.25; the clamp covers the last frame, whose step can carry the amount past
    // the goal.
    _actionIndicator->SetProgress(Clamp01(task.AlreadyFilledAmount / task.FuelAmount));
}

void CarFuellerController::Fill(CarFuelTask& task) {
    SetVisible(true);
    // The full test comes first so that a full car draws nothing from the tank. Each frame spends
    // its own length as fuel and adds the same amount to the car: at 0.02 a frame, 10 units take
    // about 500 frames. A failed spend pauses the flow until a later frame succeeds.
    const bool isFlowing =
        !task.IsFull() && GasWarehouseManagerController::Instance().TrySpendGas(Clock::Delta());
    car->IsActiveFueling = isFlowing;
    _nozzle->SetAnimation(isFlowing);
    if (isFlowing)
        task.AlreadyFilledAmount += Clock::Delta();
}

void CarFuellerController::SetVisible(bool isVisible) {
    // Fill asks for this every frame; only a change of state reaches the indicator and the
    // children.
    if (std::exchange(_isVisible, isVisible) == isVisible)
        return;
    _actionIndicator->SetShown(isVisible);
    for (SceneObject* child : GetObject().Children())
        child->SetActive(isVisible);
}

} // namespace Root::GasProduction
