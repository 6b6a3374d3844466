/*
 * Builds the upgradable players with their price tables and hands them out by id. The state's
 * constructor fills in each player, restores it and forwards its upgrade event, with the id, to
 * one common event. Lookups throw for an unknown id instead of adding a player.
 */
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"

#include "Root/Character/Player.h"

namespace Root::UnitsUpgrades {
namespace {

struct State {
    State() {
        // Each row is a price and the value that it buys.
        AddPlayer(UnitsUpgradesManager::FirstMapPlayerId,
                  {{200, 4}, {300, 6}, {400, 8}, {500, 10}, {600, 12}});
        AddPlayer(UnitsUpgradesManager::SecondMapPlayerId,
                  {{200, 3}, {300, 4}, {400, 5}, {500, 6}, {600, 8}});
    }

    void AddPlayer(const std::string& id, std::vector<StatsLevel<int>> capacityLevels) {
        // Each player is held by pointer, so references to it and its stats stay good as the map
        // grows.
        UpgradablePlayer& player = *(players[id] = std::make_unique<UpgradablePlayer>());
        player.Id = id;
        // Replaces the default of 1 set by SpeedUpgrade's constructor. Speed goes from 3 at level
        // 0 to 3.2 for the first 100.
        player.SpeedUpgrade.DefaultValue = 3;
        player.SpeedUpgrade.Levels = {{100, 3.2f}, {200, 3.4f}, {300, 3.8f}, {400, 4.2f}, {500, 4.6f}};
        player.CapacityUpgrade.Levels = std::move(capacityLevels);
        player.IncomeUpgrade.Levels = {{100, 1.2f}, {200, 1.4f}, {300, 1.6f}, {400, 1.8f}, {500, 2.0f}};
        // Comes after the id and the levels: a stat's save key contains the id, and its saved
        // level is clamped to the number of rows, so an empty table would give 0.
        player.Restore();
        // The id is captured by value because the parameter is only a reference, and the handler
        // outlives this call.
        player.UpgradeStatsEvent.AddDetached([this, id] { entityUpgrade.Raise(id); });
    }

    Event<const std::string&> entityUpgrade;
    std::map<std::string, std::unique_ptr<UpgradablePlayer>> players;
};

} // namespace

Event<const std::string&>& UnitsUpgradesManager::OnEntityUpgradeEvent() {
    return Slot<State>().entityUpgrade;
}

const std::map<std::string, std::unique_ptr<UpgradablePlayer>>& UnitsUpgradesManager::UpgradablePlayers() {
    return Slot<State>().players;
}

UpgradablePlayer& UnitsUpgradesManager::GetPlayerUpgrade(const std::string& playerId) {
    const auto entry = UpgradablePlayers().find(playerId);
    if (entry == UpgradablePlayers().end())
        throw InvalidOperationError(fmt::format("Player <{}> has no upgrades", playerId));
    return *entry->second;
}

UpgradablePlayer& UnitsUpgradesManager::GetCurrentPlayerUpgrade() {
    // The id comes from the player object in the scene, which is found even while inactive.
    return GetPlayerUpgrade(Ref(Scenes::FindFirst<Character::Player>(Inactive::Include))->playerId);
}

} // namespace Root::UnitsUpgrades
