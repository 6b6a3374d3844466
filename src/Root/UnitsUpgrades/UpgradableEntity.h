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
    UpgradableEntity() = default;
};

class UpgradablePlayer : public UpgradableEntity {
public:
    UnitsUpgrades::IncomeUpgrade IncomeUpgrade;

    void Restore() override;
    void Save() const override;
};

class UpgradableWorker : public UpgradableEntity {
public:
    UnitsUpgrades::CountUpgrade CountUpgrade;

    void Restore() override;
    void Save() const override;
};

} // namespace Root::UnitsUpgrades
