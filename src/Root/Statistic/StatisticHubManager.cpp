/*
 * Passes each reported event on to the daily missions, which do the counting.
 */
#include "Root/Statistic/StatisticHubManager.h"

#include "Root/Statistic/DailyMissionsManager.h"

namespace Root::Statistic {

void StatisticHubManager::PropagateEvent(StatisticEventType type, const MultiTypeValue& value) {
    DailyMissionsManager::IncreaseProgress(type, value);
}

} // namespace Root::Statistic
