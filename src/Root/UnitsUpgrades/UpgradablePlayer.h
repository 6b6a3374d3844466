/*
 * Adds an income upgrade to the entity, and overrides restoring and saving to include it.
 */
#pragma once

#include "Root/UnitsUpgrades/UpgradableEntity.h"

namespace Root::UnitsUpgrades {

class UpgradablePlayer : public UpgradableEntity {
public:
    UnitsUpgrades::IncomeUpgrade IncomeUpgrade;

    void Restore() override;
    void Save() const override;
};

} // namespace Root::UnitsUpgrades
