#pragma once

#include "Root/UnitsUpgrades/UpgradableEntity.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"

namespace Root::UnitsUpgrades {

/// The upgrades of each map's player.
class UnitsUpgradesManager {
public:
    static constexpr const char* FirstMapPlayerId = "b820d848-6089-4dd2-ad3d-38e7fa266db6";
    static constexpr const char* SecondMapPlayerId = "second-map-player";

    /// Raised with the id of the entity that has been upgraded.
    static Event<const std::string&>& OnEntityUpgradeEvent();

    static const std::map<std::string, std::unique_ptr<UpgradablePlayer>>& UpgradablePlayers();

    /// Throws InvalidOperationError when no player has that id.
    static UpgradablePlayer& GetPlayerUpgrade(const std::string& playerId);

    /// The upgrades of the player who is in the scene.
    static UpgradablePlayer& GetCurrentPlayerUpgrade();
};

} // namespace Root::UnitsUpgrades
