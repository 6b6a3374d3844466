/*
 * Fills the station's tank from a nozzle that the player brings. The trigger moves the nozzle from
 * the player's hand into _nozzle, which marks the tank as busy; Update then adds gas on each frame
 * while it is set, and a full tank hands it on to its holder. While the tank has no capacity,
 * Update does no more than keep the goal arrow off.
 */
#include "Root/GasProduction/GasTankController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/Production/HandOver.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/UI/SceneUI/FuelCounterUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::GasProduction {

using UI::SceneUI::FuelCounterUIController;
using UI::SceneUI::TargetDirectionUIController;

void GasTankController::Start() {
    FuelCounterUIController::Instance().SetTarget(*counterPosition);
}

void GasTankController::TakeNozzle(Collider& other) {
    if (!other.HasTag(Tags::Player))
        return;
    auto& carry = other.Get<Character::EntityCarryController>();
    GasNozzleController* nozzle = GasNozzleController::HeldBy(carry);
    // A nozzle of another fuel type stays in the player's hand.
    if (!nozzle || nozzle->fuelType != CarFuelType::Global)
        return;
    carry.ReleaseSingleHandObject();
    _nozzle = nozzle;
    _nozzle->SetAnimation(true);
    MoveNozzleToDefaultPosition();
    TarvexSdk::Metrics::MetricsManager::AddEvent("PutNozzleToGasTank");
    Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::FuelGasTanker, 1);
    Production::AnnounceHandOver(*this, true);
}

void GasTankController::MoveNozzleToDefaultPosition() {
    Helpers::AnimationHelper::Dock(_nozzle->GetObject(), GetObject(), *nozzlePosition, 0.5f);
}

void GasTankController::Update() {
    auto& warehouse = GasWarehouseManagerController::Instance();
    const bool isOpened = warehouse.MaxGasCount() > 0;
    SetGoalArrow(isOpened && warehouse.IsEmpty());
    if (!isOpened)
        return;
    FuelCounterUIController::Instance().GetObject().SetActive(true);
    if (_nozzle)
        Fill();
}

void GasTankController::SetGoalArrow(bool isSet) {
    constexpr const char* GoalType = "GasTank";
    // Compares and stores in one step, so the arrow is set or cleared only when the answer
    // changes, though Update asks on each frame.
    if (std::exchange(_isTargetDirectionActive, isSet) == isSet)
        return;
    if (isSet)
        TargetDirectionUIController::Instance().SetTarget(*arrowPosition, GoalType, "", 0);
    else
        TargetDirectionUIController::Instance().ClearTarget(GoalType);
}

void GasTankController::Fill() {
    auto& warehouse = GasWarehouseManagerController::Instance();
    warehouse.AddGas(Clock::Delta() * warehouse.GasAddSpeedPerSecond());
    // AddGas stops at the maximum, so a count of 99 with 2 more to come ends at 100 of 100 and
    // meets this test. _nozzle is already null when ReturnNozzle runs, so the tank is no longer
    // busy during that call.
    if (warehouse.GasCount >= warehouse.MaxGasCount())
        std::exchange(_nozzle, nullptr)->Holder()->ReturnNozzle();
}

} // namespace Root::GasProduction
