/*
 * Gives the player a set of missions for one calendar day, counts progress on them and pays their
 * rewards. Everything lives in one State slot, which Initialize fills from the save or by a new
 * draw and which must be filled before the other calls find any missions. IncreaseProgress then
 * changes the missions in place and raises events for listeners. Progress alone is not saved:
 * SaveState writes it, called by TryReceiveAwards after a payout and otherwise left to callers.
 */
#include "Root/Statistic/DailyMissionsManager.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Statistic/DailyMissionsJson.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::Statistic {
namespace {

namespace ListExtensions = TarvexSdk::ListExtensions;
using TarvexSdk::Metrics::MetricsManager;
using TarvexSdk::Progress::ProgressManager;

constexpr std::string_view DayKey = "x_daily_mission_day";
constexpr std::string_view MissionsKey = "x_daily_active_missions";
constexpr float KartingBoost = 1.3f;

// The targets move into the closure, so the mission owns its list and can draw a new goal from it
// whenever RequiredValueFunc is called.
std::shared_ptr<DailyMission> Mission(StatisticEventType type, std::vector<MultiTypeValue> targets) {
    auto mission = std::make_shared<DailyMission>();
    mission->Type = type;
    mission->RequiredValueFunc = [targets = std::move(targets)] {
        return ListExtensions::RandomOrDefault(targets);
    };
    return mission;
}

DailyMissions Catalogue() {
    using enum StatisticEventType;
    // The literals also set each goal's type: 15 makes an int and 1000.0 a double. It has to match
    // the type the event is reported with, because adding or comparing two types throws.
    return {
        Mission(CleanToilet, {15, 20, 25, 30}),
        Mission(FuelCar, {10, 15, 20}),
        Mission(MoneyEarned, {1000.0, 1500.0, 2000.0}),
        Mission(OpenStructure, {2, 3, 4}),
        Mission(FuelGasTanker, {5, 10}),
        Mission(PlayerUpgrade, {3, 5}),
        Mission(MoveHotDog, {20, 30, 50}),
        Mission(ProductTableFill, {20, 30, 40}),
        Mission(WatchAd, {2, 3}),
        Mission(TakeSpeedUp, {1}),
    };
}

/// One for each mission of a day.
std::vector<DailyMissionReward> Rewards() {
    using enum RewardType;
    constexpr double Most = DailyMissionReward::MostMoney;
    return {{DailyMissionReward::MostSeconds, SpeedKarting},
            {Most, Money},
            {100.0, Money},
            {Most, Money},
            {100.0, Money}};
}

struct State {
    const DailyMissions AllDailyMissions = Catalogue();
    DailyMissions _activeMissions;
    std::string _currentDayId;
    bool _isInitialized = false;
    Event<> missionComplete;
    Event<bool> awardReady;
};

// Month and day are not padded with zeros, which does no harm because Initialize only compares the
// text for equality.
std::string Today() {
    const std::chrono::year_month_day date = Clock::LocalDate();
    return fmt::format("{}.{}.{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

DailyMissions ChooseMissions() {
    const auto rewards = ListExtensions::Shuffle(Rewards());
    // The reward list decides how many missions are drawn. The list holds pointers, so the loop
    // below writes into the catalogue's own objects.
    DailyMissions missions = ListExtensions::Randoms(Slot<State>().AllDailyMissions, int(rewards.size()));
    for (std::size_t i = 0; i < missions.size(); ++i) {
        DailyMission& mission = *missions[i];
        mission.RequiredValue = mission.RequiredValueFunc();
        // Starts at zero in the goal's own type. A plain default would be an int, and the first
        // comparison with a goal of 1500.0 would throw.
        mission.CurrentValue = MultiTypeValue(mission.RequiredValue.Type);
        mission.RewardReceived = false;
        mission.Reward = rewards[i];
    }
    return missions;
}

/// Empty when the save holds none that can be read.
DailyMissions StoredMissions() {
    const std::string text = ProgressManager::GetString(MissionsKey);
    // Text that cannot be parsed is reported and then treated as no missions, so Initialize draws
    // new ones and the game still starts.
    try {
        return text.empty() ? DailyMissions() : MissionsFromJson(text);
    } catch (const std::exception& error) {
        MetricsManager::AddEvent("DailyMissionError", error.what());
        return {};
    }
}

// Each branch reads one field of the value without conversion, so karting seconds must be stored
// as a float and money as a double; another field would give 0.
void Grant(const DailyMissionReward& reward) {
    using namespace UnitsUpgrades;
    if (reward.Type == RewardType::SpeedKarting)
        EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, KartingBoost, reward.Value.FloatValue,
                                           TempBoostBonus::Karting);
    else if (reward.Type == RewardType::Money)
        Economy::EconomyManager::AddMoney(reward.Value.DoubleValue, true);
}

Picture MoneyIcon() {
    return Picture::Load(fmt::format("Money/{}", NameOf(Progress::MapsManager::CurrentMap().CurrencyType())));
}

} // namespace

Event<>& DailyMissionsManager::MissionCompleteEvent() {
    return Slot<State>().missionComplete;
}

Event<bool>& DailyMissionsManager::AwardReadyEvent() {
    return Slot<State>().awardReady;
}

void DailyMissionsManager::Initialize() {
    State& state = Slot<State>();
    // The flag is set in the same step that tests it, so a second call returns here and cannot
    // replace missions that already have progress.
    if (std::exchange(state._isInitialized, true))
        return;
    state._currentDayId = Today();
    state._activeMissions = StoredMissions();
    // Any other stored day causes a new draw, also a later one left by a clock that has since been
    // set back.
    if (state._activeMissions.empty() || ProgressManager::GetString(DayKey) != state._currentDayId)
        state._activeMissions = ChooseMissions();
}

const DailyMissions& DailyMissionsManager::GetActiveMissions() {
    return Slot<State>()._activeMissions;
}

void DailyMissionsManager::IncreaseProgress(StatisticEventType type, const MultiTypeValue& progress) {
    // Takes the first mission of this type. The projection works on the stored pointers because
    // std::invoke dereferences them.
    const auto found = std::ranges::find(GetActiveMissions(), type, &DailyMission::Type);
    if (found == GetActiveMissions().end())
        return;
    DailyMission& mission = **found;
    // A reached goal takes no more progress, so the award is announced once. The last step may
    // overshoot: 990 of 1000 plus 50 stays at 1040.
    if (mission.CurrentValue >= mission.RequiredValue)
        return;
    mission.CurrentValue = mission.CurrentValue + progress;
    if (mission.IsAwardReady())
        AwardReadyEvent().Raise(true);
    mission.UpdateEvent.Raise();
}

bool DailyMissionsManager::TryReceiveAwards(DailyMission& mission) {
    if (!mission.IsAwardReady())
        return false;
    MetricsManager::AddEvent("CompleteDailyMission", NameOf(mission.Type), mission.RequiredValue.ToString());
    Grant(mission.Reward);
    // Marked and saved before the events go out, so a listener that claims again or asks
    // HaveReadyAwards no longer finds this reward.
    mission.RewardReceived = true;
    SaveState();

    MissionCompleteEvent().Raise();
    AwardReadyEvent().Raise(HaveReadyAwards());
    mission.UpdateEvent.Raise();
    return true;
}

bool DailyMissionsManager::HaveReadyAwards() {
    return std::ranges::any_of(GetActiveMissions(), &DailyMission::IsAwardReady);
}

void DailyMissionsManager::SaveState() {
    ProgressManager::SetString(MissionsKey, GetActiveMissions().empty() ? "" : ToJson(GetActiveMissions()));
    // Writes the day found at start, not the date now. A session that runs past midnight is saved
    // under its first day, and the next start draws new missions.
    ProgressManager::SetString(DayKey, Slot<State>()._currentDayId);
    ProgressManager::Save();
}

Picture DailyMissionsManager::LoadIcon(StatisticEventType type) {
    if (type == StatisticEventType::MoneyEarned)
        return MoneyIcon();
    return Picture::Load(fmt::format("DailyMissions/{}", NameOf(type)));
}

Picture DailyMissionsManager::LoadRewardIcon(RewardType type) {
    if (type == RewardType::Money)
        return MoneyIcon();
    return Picture::Load(fmt::format("DailyMissionRewards/{}",
                                     type == RewardType::SpeedKarting ? "SpeedKarting" : "Diamonds"));
}

} // namespace Root::Statistic
