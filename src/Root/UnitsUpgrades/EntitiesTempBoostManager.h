#pragma once

#include "Root/Prelude.h"

namespace Root::UnitsUpgrades {

enum class TempBoostType { Capacity, Income, Speed, EmployeeCapacity, EmployeeSpeed };

/// Where a boost came from. It changes how the player looks, and no number.
enum class TempBoostBonus { FlashBoots, Karting };

struct TempBoost {
    TempBoostType Type;
    std::optional<TempBoostBonus> Bonus;
    float Value;
    float LeftTime;
    /// What it began with. An extended boost can have more than this left.
    float TotalDuration;
};

/// The timed boosts, at most one of each type. They are not saved.
class EntitiesTempBoostManager {
public:
    /// Raised when a boost is added, extended or removed.
    static Event<>& OnTempBoostsChangedEvent();

    static const std::vector<std::shared_ptr<TempBoost>>& ActiveBoosts();

    /// A running boost of the type is extended by `duration`, takes the new bonus, and keeps its value.
    static void AddBoost(TempBoostType type, float value, float duration,
                         std::optional<TempBoostBonus> bonus = std::nullopt);

    /// Counts every boost down by this frame's time.
    static void CheckBoosts();

    static bool IsBoostActive(TempBoostType type);
    /// Whether a listed boost has that look.
    static bool HasBonus(TempBoostBonus bonus);
    static bool TryGetCurrentBoost(TempBoostType type, float& value);
};

} // namespace Root::UnitsUpgrades
