/*
 * Keeps the achievement table with its counts, saves each step and announces a completion.
 * Initialize has to run first, since until then the table is empty and every id counts as unknown.
 * IncreaseProgress finds the entry and leaves the counting to Count.
 */
#include "Root/ToSdk/AchievementsManager.h"

#include "Root/Helpers/SaturatingSum.h"
#include "Root/Prelude.h"
#include "Root/ToSdk/AchievementsUIController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::ToSdk {
namespace {

using TarvexSdk::Metrics::MetricsManager;
using TarvexSdk::Progress::ProgressManager;

struct State {
    std::vector<Achievement> achievements;
    bool isInitialized = false;
};

std::string KeyOf(const Achievement& achievement) {
    return "x_achievement_" + achievement.Id;
}

void Count(Achievement& achievement, int amount) {
    // A completed achievement takes no more progress, so its event and toast come once. With 10
    // needed, 8 plus 5 is saved as 13 and announced; later calls end here.
    if (achievement.CurrentCount >= achievement.NeededCount)
        return;
    achievement.CurrentCount = Helpers::SaturatingSum(achievement.CurrentCount, amount);
    ProgressManager::SetInt(KeyOf(achievement), achievement.CurrentCount);
    if (achievement.CurrentCount < achievement.NeededCount)
        return;
    MetricsManager::AddEvent("AchievementCompleted", achievement.Id);
    // Without a toast controller the completion is still saved and reported.
    if (auto* toast = AchievementsUIController::Find())
        toast->AddToShowQueue(achievement);
}

} // namespace

void AchievementsManager::Initialize(const std::vector<Achievement>& achievements) {
    State& state = Slot<State>();
    if (std::exchange(state.isInitialized, true))
        return;
    state.achievements = achievements;
    // Restoring only sets the counts, so achievements completed earlier aren't announced again.
    for (Achievement& achievement : state.achievements)
        achievement.CurrentCount = std::max(0, ProgressManager::GetInt(KeyOf(achievement)));
}

const std::vector<Achievement>& AchievementsManager::Achievements() {
    return Slot<State>().achievements;
}

void AchievementsManager::IncreaseProgress(std::string_view achievementId, int amount) {
    // Zero and negative amounts are dropped before the search, so progress can't go backwards.
    if (amount <= 0)
        return;
    for (Achievement& achievement : Slot<State>().achievements)
        if (achievement.Id == achievementId)
            return Count(achievement, amount);
    Log::Info(fmt::format("Achievement with id {} not found.", achievementId));
    MetricsManager::AddEvent("IncorrectAchievementId", achievementId);
}

} // namespace Root::ToSdk
