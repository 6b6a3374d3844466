/*
 * Leads the player to a buy point that can be paid for. Update alternates between two states:
 * without a target it searches at short intervals, and with one it waits for a longer delay before
 * giving the hint. A finished payment at the target clears the hint and returns to searching. One
 * timer serves both states.
 */
#include "Root/StructureUpgrades/ProductionStructureUnlockHelper.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/Train/ToiletTrainController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"

namespace Root::StructureUpgrades {
namespace {

using UI::SceneUI::TargetDirectionUIController;

constexpr const char* GoalKey = "buy-support";
constexpr int GoalPriority = 10;
constexpr float SearchInterval = 1;
constexpr float BeginnerDelay = 3;
constexpr float VeteranDelay = 90;

// What counts is the rest still to pay: a price of 100 with 60 paid needs 40. Hidden or disabled
// points never qualify.
bool IsAffordable(const Ref<BuyPointController>& point) {
    return point && point->IsActiveAndEnabled() &&
           point->GetRemainMoneyCount() <= Economy::EconomyManager::CurrentMoneyCount();
}

} // namespace

void ProductionStructureUnlockHelper::Start() {
    // Inactive points are collected too, because they are switched on later, as levels open, and
    // the list is made only once.
    std::ranges::copy(Scenes::FindAll<BuyPointController>(Inactive::Include), std::back_inserter(_buyPoints));
    _trains = Scenes::FindAll<Train::IBaseTrainController>(Inactive::Include);
    _toiletTrain = Train::ToiletTrainController::Find();
}

void ProductionStructureUnlockHelper::Update() {
    if (!_target) {
        // While an arrow stands, the hint isn't repeated. Without one, the camera returns to the
        // target after each VeteranDelay.
        if (_time.Tick(SearchInterval))
            LookForTarget();
    } else if (_time.Tick(IsToiletTrainPassed() ? VeteranDelay : BeginnerDelay) && !_arrow) {
        ActivateHint();
    }
}

bool ProductionStructureUnlockHelper::IsToiletTrainPassed() const {
    // A map without a toilet train counts as passed, so it gets the long delay and no arrows.
    return !_toiletTrain || _toiletTrain->IsTrainPassed();
}

void ProductionStructureUnlockHelper::LookForTarget() {
    // No target is chosen while a train is in progress. Otherwise the first affordable point in
    // the list wins, not the cheapest or nearest.
    if (std::ranges::none_of(_trains, [](const auto* train) { return train->IsTrainInProgress(); }))
        _target = FirstWhere(_buyPoints, IsAffordable);
}

void ProductionStructureUnlockHelper::ActivateHint() {
    // A listener left on a point that is dropped would clear the hint at another.
    _target->changeStateEvent.Remove(this);
    // Money may have been spent or the point hidden since it was chosen. Dropping it sends Update
    // back to searching.
    if (!IsAffordable(_target)) {
        _target = nullptr;
        return;
    }
    if (!IsToiletTrainPassed())
        ShowArrows();
    Camera::CameraScheduler::ScheduleView(_target->GetObject(), 1s);
    _target->changeStateEvent.Add(this, &ProductionStructureUnlockHelper::OnTargetChangeState);
}

void ProductionStructureUnlockHelper::ShowArrows() {
    _arrow = arrowTemplate.Copy(_target->Position());
    // Level 2 of structure "shop" on map "one" gives "goals.structures.one.shop|2".
    const std::string key =
        fmt::format("goals.structures.{}.{}|{}", Progress::MapsManager::CurrentMap().Id(),
                    _target->ProductionStructureId(), _target->ProductionStructureLevel());
    TargetDirectionUIController::Instance().SetTranslatedTarget(_target->GetObject(), GoalKey, key,
                                                                GoalPriority);
}

void ProductionStructureUnlockHelper::OnTargetChangeState(const BuyPointChangeStateEventArgs& payment) {
    // A part payment leaves target, arrow and goal in place.
    if (!payment.IsFinish)
        return;
    if (const auto target = std::exchange(_target, nullptr))
        target->changeStateEvent.Remove(this);
    if (const auto arrow = std::exchange(_arrow, nullptr))
        arrow->Destroy();
    if (const auto goalArrow = TargetDirectionUIController::Find())
        goalArrow->ClearTarget(GoalKey);
}

} // namespace Root::StructureUpgrades
