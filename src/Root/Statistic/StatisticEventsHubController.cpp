/*
 * Ties the daily missions to the life of the scene: Awake prepares them and listens for watched
 * ads, and a timer, a pause and quitting save them. Counting progress does not save it, so the
 * timer limits what a crash can lose.
 */
#include "Root/Statistic/StatisticEventsHubController.h"

#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "TarvexSdk/Ads/AdsManager.h"

namespace Root::Statistic {
namespace {

constexpr float SaveInterval = 30;

} // namespace

void StatisticEventsHubController::Awake() {
    DailyMissionsManager::Initialize();
    TarvexSdk::Ads::AdsManager::AdWatchEvent().Add(
        this, [] { StatisticHubManager::PropagateEvent(StatisticEventType::WatchAd, 1); });
}

void StatisticEventsHubController::Update() {
    if (_timeToSaveDailyMissions.Tick(SaveInterval))
        DailyMissionsManager::SaveState();
}

void StatisticEventsHubController::OnPause(bool paused) {
    if (paused)
        DailyMissionsManager::SaveState();
}

void StatisticEventsHubController::OnQuit() {
    // A window is closed without the pause that comes first on a phone.
    DailyMissionsManager::SaveState();
}

} // namespace Root::Statistic
