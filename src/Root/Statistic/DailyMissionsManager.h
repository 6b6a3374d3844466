#pragma once

#include "Engine/Text/Picture.h"
#include "Root/Statistic/DailyMission.h"

namespace Root::Statistic {

/// The five missions of the day. The day is looked at only when the game starts.
class DailyMissionsManager {
public:
    static Event<>& MissionCompleteEvent();

    /// Raised with whether any reward is waiting to be claimed.
    static Event<bool>& AwardReadyEvent();

    /// Restores today's missions, or draws new ones. Only the first call does anything.
    static void Initialize();

    /// Empty until Initialize.
    static const DailyMissions& GetActiveMissions();

    static void IncreaseProgress(StatisticEventType type, const MultiTypeValue& progress);

    /// Pays the reward. False, with nothing changed, when the mission is unfinished or already claimed.
    static bool TryReceiveAwards(DailyMission& mission);
    static bool HaveReadyAwards();

    static void SaveState();

    static Picture LoadIcon(StatisticEventType type);
    static Picture LoadRewardIcon(RewardType type);
};

} // namespace Root::Statistic
