/*
 * Adds a count upgrade to the entity, and overrides restoring and saving to include it.
 */
#pragma once

#include "Root/UnitsUpgrades/UpgradableEntity.h"

namespace Root::UnitsUpgrades {

class UpgradableWorker : public UpgradableEntity {
public:
    UnitsUpgrades::CountUpgrade CountUpgrade;

    void Restore() override;
    void Save() const override;
};

} // namespace Root::UnitsUpgrades
