/*
 * Moves a stat up its list of levels and keeps the level in saved progress. Restore has to come
 * first: it sets the entity, whose id is part of the key, and it needs Levels to be filled
 * already.
 */
#include "Root/UnitsUpgrades/StatsUpgrade.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "Root/UnitsUpgrades/UpgradableEntity.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::UnitsUpgrades {

using TarvexSdk::Progress::ProgressManager;

template <class T>
T StatsUpgrade<T>::GetCurrentValue() const {
    // Level 2 reads `Levels[1]`; level 0 falls back to the default.
    return _currentLevel > 0 && _currentLevel <= MaxLevel() ? Levels[_currentLevel - 1].Value : DefaultValue;
}

template <class T>
bool StatsUpgrade<T>::TryUpgrade(bool isFree) {
    if (_currentLevel >= MaxLevel())
        return false;
    // A free upgrade skips the wallet altogether. Otherwise payment is the last thing that can
    // refuse.
    if (!isFree && !Economy::EconomyManager::TrySpendMoney(Levels[_currentLevel].Price))
        return false;

    // Raised and saved before anyone is told, so listeners read the new level.
    ++_currentLevel;
    Save();
    _entity->UpStatsLevel();
    UpgradeEvent.Raise(*this);
    ToSdk::AchievementsManager::IncreaseProgress("upgrade-1", 1);
    Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::PlayerUpgrade, 1);
    return true;
}

template <class T>
void StatsUpgrade<T>::Restore(UnitsUpgrades::UpgradableEntity& entity) {
    _entity = &entity;
    // A saved level of 7 with only 5 rows becomes 5.
    _currentLevel = std::clamp(ProgressManager::GetInt(Key()), 0, MaxLevel());
}

template <class T>
void StatsUpgrade<T>::Save() const {
    ProgressManager::SetInt(Key(), _currentLevel);
}

template <class T>
std::string StatsUpgrade<T>::Key() const {
    return fmt::format("x_stats_{}_{}", _entity->Id, Id());
}

template class StatsUpgrade<int>;
template class StatsUpgrade<float>;

} // namespace Root::UnitsUpgrades
