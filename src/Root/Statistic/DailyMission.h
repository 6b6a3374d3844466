#pragma once

#include "Root/Prelude.h"
#include "Root/Statistic/MultiTypeValue.h"
#include "Root/Statistic/StatisticEventType.h"

namespace Root::Statistic {

/// The numbers are in the save.
enum class RewardType { Money, SpeedKarting, Diamonds };

struct DailyMissionReward {
    /// The largest of a day's rewards. A stored one beyond them was not made by the game.
    static constexpr double MostMoney = 125;
    static constexpr float MostSeconds = 120;

    /// A double amount of money, or a float number of seconds.
    MultiTypeValue Value;
    RewardType Type = RewardType::Money;
};

struct DailyMission {
    StatisticEventType Type{};
    DailyMissionReward Reward;
    MultiTypeValue CurrentValue;
    MultiTypeValue RequiredValue;
    bool RewardReceived = false;
    /// Draws a target; only the catalogue's missions have it.
    std::function<MultiTypeValue()> RequiredValueFunc;
    Event<> UpdateEvent;

    bool IsAwardReady() const { return !RewardReceived && CurrentValue >= RequiredValue; }
};

using DailyMissions = std::vector<std::shared_ptr<DailyMission>>;

} // namespace Root::Statistic
