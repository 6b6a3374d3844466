/*
 * Combines upgrade levels with running boosts into one record per id and map, and keeps those
 * records current. The first request for a record computes and stores it. Events for boosts,
 * skins, player upgrades and structure levels then recompute the records they touch, in place, and
 * each record's UpdateEvent tells its holders. References handed out stay valid because records
 * live in a list and are not removed.
 */
#include "Root/UnitsUpgrades/EntityStatsManager.h"

#include "Root/Progress/MapsManager.h"
#include "Root/Skins/SkinsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"

#include <list>

namespace Root::UnitsUpgrades {
namespace {

using Progress::MapsManager;
using StructureUpgrades::ProductionStructure;
using StructureUpgrades::ProductionStructuresManager;

/// A player's boost adds its value times the part of the stat above 1.
template <class T>
T BoostedForPlayer(const StatsUpgrade<T>& upgrade, TempBoostType type) {
    // An income of 1.4 with a boost of 2 becomes 1.4 + 2 * 0.4 = 2.2, and a stat of 1 gains
    // nothing. For an int stat the added part loses its fraction: 4 with a boost of 1.5 gives 4 +
    // 4 = 8.
    const T stat = upgrade.GetCurrentValue();
    float boost = 0;
    return EntitiesTempBoostManager::TryGetCurrentBoost(type, boost)
               ? stat + static_cast<T>(boost * (stat - 1))
               : stat;
}

/// A worker's boost multiplies the whole stat.
template <class T>
T BoostedForWorker(T stat, TempBoostType type) {
    // A speed of 3 with a boost of 2 gives 6. For an int stat the added part is cut: 5 with a
    // boost of 1.5 gives 5 + 2 = 7.
    float boost = 0;
    return EntitiesTempBoostManager::TryGetCurrentBoost(type, boost)
               ? stat + static_cast<T>((boost - 1) * stat)
               : stat;
}

// Throws when the id has no player upgrades. The numbers are all written before the event, so a
// listener never reads a half-updated record.
void Recompute(PlayerStats& stats) {
    const UpgradablePlayer& player = UnitsUpgradesManager::GetPlayerUpgrade(stats.Id);
    stats.IncomeMultiplier = BoostedForPlayer(player.IncomeUpgrade, TempBoostType::Income);
    stats.Speed = BoostedForPlayer(player.SpeedUpgrade, TempBoostType::Speed);
    stats.Capacity = BoostedForPlayer(player.CapacityUpgrade, TempBoostType::Capacity);
    stats.UpdateEvent.Raise();
}

void Recompute(WorkersStats& stats) {
    Progress::BaseMap* map = MapsManager::FindMap(stats.MapId);
    if (!map)
        throw InvalidOperationError(fmt::format("Map <{}> not found", stats.MapId));
    const auto* row =
        ProductionStructuresManager::GetProductionStructure(stats.Id, *map).CurrentLevelUpgrade();
    // Without a level row the record keeps its numbers, which are 0 when it is new, and no event
    // is raised.
    if (!row)
        return;
    stats.Speed = BoostedForWorker(row->Speed, TempBoostType::EmployeeSpeed);
    stats.Capacity = BoostedForWorker(row->Capacity, TempBoostType::EmployeeCapacity);
    stats.UpdateEvent.Raise();
}

/// The records of one kind. A list, since owners keep their record and listeners may ask for new ones.
template <class Stats>
class Records {
public:
    Stats& Get(const std::string& id, const std::string& mapId) {
        for (Stats& stats : _all)
            if (stats.Id == id && stats.MapId == mapId)
                return stats;
        // The record joins the others only once it has proved sound, or every later update would fail on it.
        std::list<Stats> fresh(1);
        fresh.front().Id = id;
        fresh.front().MapId = mapId;
        Recompute(fresh.front());
        // Splicing moves the list node itself, so the record keeps its address. Had Recompute
        // thrown, `fresh` would have been dropped and the shared list left untouched.
        _all.splice(_all.end(), fresh);
        return _all.back();
    }

    void RecomputeWhere(const std::function<bool(const Stats&)>& isAffected) {
        // A listener may call Get during this loop. Appending to a std::list leaves its iterators
        // valid; a vector could reallocate under the loop.
        for (Stats& stats : _all)
            if (isAffected(stats))
                Recompute(stats);
    }

    void RecomputeAll() {
        RecomputeWhere([](const Stats&) { return true; });
    }

private:
    std::list<Stats> _all;
};

// Subscribes as it is constructed, before any record exists. Two of the handlers hold `this`, so
// the state must stay at one address.
struct State {
    State() {
        EntitiesTempBoostManager::OnTempBoostsChangedEvent().AddDetached(EntityStatsManager::UpdateAll);
        Skins::SkinsManager::ChangePlayerSkinEvent().AddDetached(EntityStatsManager::UpdateAll);
        UnitsUpgradesManager::OnEntityUpgradeEvent().AddDetached([this](const std::string& id) {
            // Matches by id alone, so the player's records on every map are refreshed. Workers are
            // matched by map as well, since the structure that changed belongs to one map.
            PlayerStats.RecomputeWhere([&](const auto& stats) { return stats.Id == id; });
        });
        ProductionStructuresManager::ChangeStructureLevelEvent().AddDetached(
            [this](const ProductionStructure& post) {
                WorkerStats.RecomputeWhere(
                    [&](const auto& stats) { return stats.Id == post.Id && stats.MapId == post.Map->Id(); });
            });
    }

    // The type is qualified because the member takes the same name.
    Records<UnitsUpgrades::PlayerStats> PlayerStats;
    Records<WorkersStats> WorkerStats;
};

} // namespace

PlayerStats& EntityStatsManager::GetPlayerStats(const std::string& entityId, const std::string& mapId) {
    return Slot<State>().PlayerStats.Get(entityId, mapId);
}

WorkersStats& EntityStatsManager::GetWorkerStats(const std::string& entityId, const std::string& mapId) {
    return Slot<State>().WorkerStats.Get(entityId, mapId);
}

void EntityStatsManager::UpdateAll() {
    Slot<State>().PlayerStats.RecomputeAll();
    Slot<State>().WorkerStats.RecomputeAll();
}

} // namespace Root::UnitsUpgrades
