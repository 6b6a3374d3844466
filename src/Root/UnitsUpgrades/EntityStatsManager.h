#pragma once

#include "Root/Prelude.h"

namespace Root::UnitsUpgrades {

/// What someone moves and carries with, upgrades and boosts included.
struct EntityStats {
    std::string MapId;
    std::string Id;
    float Speed = 0;
    int Capacity = 0;
    Event<> UpdateEvent; ///< Raised whenever the numbers have been worked out anew.
};

struct PlayerStats : EntityStats {
    float IncomeMultiplier = 1; ///< Multiplies a banknote's value as it lands in the wallet.
    const float TopWalkSpeed = 3;
    const float RotationSpeed = 360; ///< Degrees a second.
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
