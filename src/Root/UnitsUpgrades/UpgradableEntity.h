/*
 * Bundles an id, two upgrades and an event; restoring hands each upgrade the entity itself, while
 * saving passes nothing.
 */
#pragma once

#include "Root/UnitsUpgrades/StatsUpgrade.h"

namespace Root::UnitsUpgrades {

/// Someone whose stats can be upgraded.
class UpgradableEntity {
public:
    virtual ~UpgradableEntity() = default;

    std::string Id;
    UnitsUpgrades::SpeedUpgrade SpeedUpgrade;
    UnitsUpgrades::CapacityUpgrade CapacityUpgrade;
    Event<> UpgradeStatsEvent;

    void UpStatsLevel() { UpgradeStatsEvent.Raise(); }

    virtual void Restore();
    virtual void Save() const;

protected:
    // Protected, so that only derived classes can create one.
    UpgradableEntity() = default;
};

} // namespace Root::UnitsUpgrades
