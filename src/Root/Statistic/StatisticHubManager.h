#pragma once

#include "Root/Statistic/MultiTypeValue.h"
#include "Root/Statistic/StatisticEventType.h"

namespace Root::Statistic {

/// Where the game reports what the player does.
class StatisticHubManager {
public:
    static void Init() {}

    /// MoneyEarned carries the amount as a double; every other kind carries the integer 1.
    static void PropagateEvent(StatisticEventType type, const MultiTypeValue& value);
};

} // namespace Root::Statistic
