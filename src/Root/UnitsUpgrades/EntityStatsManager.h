#pragma once

#include "Root/Prelude.h"

namespace Root::UnitsUpgrades {

/// What someone moves and carries with, upgrades and boosts included.
struct EntityStats {
    std::string MapId;
    std::string Id;
    float Speed = 0;
    int Capacity = 0;
    /// Raised whenever the numbers have been worked out anew.
    Event<> UpdateEvent;
};

struct PlayerStats : EntityStats {
    /// Multiplies a banknote's value as it lands in the wallet.
    float IncomeMultiplier = 1;
    const float TopWalkSpeed = 3;
    /// Degrees a second.
    const float RotationSpeed = 360;
};

/// Its id is that of the worker's structure.
struct WorkersStats : EntityStats {};

/// Keeps everyone's stats up to date. A record is made when it is first asked for, and lives as long as the
/// process.
class EntityStatsManager {
public:
    static PlayerStats& GetPlayerStats(const std::string& entityId, const std::string& mapId);
    static WorkersStats& GetWorkerStats(const std::string& entityId, const std::string& mapId);

    static void UpdateAll();
};

} // namespace Root::UnitsUpgrades
