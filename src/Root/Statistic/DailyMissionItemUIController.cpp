/*
 * Shows one daily mission and lets its reward be claimed. Init binds the row to the mission and
 * draws it, and the mission's UpdateEvent redraws it afterwards. A claim goes through
 * DailyMissionsManager, and the row acts on it only when that succeeds.
 */
#include "Root/Statistic/DailyMissionItemUIController.h"

#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/UI/UiClick.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Root::Statistic {

using TarvexSdk::Language::ShowPhrase;

namespace {

std::string TextOf(const DailyMissionReward& reward) {
    // Cut down before formatting, which would round: 90.7 seconds read "90 sec", not "91 sec".
    return reward.Type == RewardType::SpeedKarting
               ? fmt::format("{:.0f} sec", std::trunc(reward.Value.AsDouble()))
               : reward.Value.ToString();
}

} // namespace

void DailyMissionItemUIController::Init(std::shared_ptr<DailyMission> mission, std::function<void()> hide) {
    _dailyMission = std::move(mission);
    icon->picture = DailyMissionsManager::LoadIcon(_dailyMission->Type);
    ShowPhrase(*title, fmt::format("daily-missions.{}", NameOf(_dailyMission->Type)));
    rewardIcon->picture = DailyMissionsManager::LoadRewardIcon(_dailyMission->Reward.Type);
    rewardText->SetText(TextOf(_dailyMission->Reward));
    _dailyMission->UpdateEvent.Add(this, &DailyMissionItemUIController::UpdateState);
    // Without this, a second Init would leave the earlier claim handler on the button beside the
    // new one.
    claimButton->onClick.Clear();
    claimButton->onClick.Add(this, [this, hide] { Claim(hide); });
    UpdateState();
}

void DailyMissionItemUIController::UpdateState() {
    const DailyMission& mission = *_dailyMission;
    // The target must be above zero. 3 of 4 gives 0.75.
    slider->SetValue(float(mission.CurrentValue.AsDouble() / mission.RequiredValue.AsDouble()));
    progressText->SetText(
        fmt::format("{} <#b3bedb>/ {}", mission.CurrentValue.ToString(), mission.RequiredValue.ToString()));
    activeStageObject->SetActive(!mission.RewardReceived);
    completedStageObject->SetActive(mission.RewardReceived);
    // Three states: in progress, ready to claim, and received. The two buttons are never shown
    // together, and both are hidden once the reward is received.
    claimButton->GetObject().SetActive(mission.IsAwardReady());
    inProgressButton->GetObject().SetActive(!mission.RewardReceived && !mission.IsAwardReady());
}

void DailyMissionItemUIController::Claim(const std::function<void()>& hide) {
    // A refused claim makes no sound and leaves the pop-up open.
    if (!DailyMissionsManager::TryReceiveAwards(*_dailyMission))
        return;
    UI::PlayUiClick();
    if (_dailyMission->Reward.Type == RewardType::SpeedKarting)
        hide();
}

} // namespace Root::Statistic
