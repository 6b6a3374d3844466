#pragma once

#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::Statistic {

/// Starts the daily missions, counts watched ads for them, and saves them.
class StatisticEventsHubController : public TarvexSdk::SceneSingleton<StatisticEventsHubController> {
private:
    void Awake() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Timer _timeToSaveDailyMissions;
};

} // namespace Root::Statistic
