/*
 * Passes restoring and saving on to the speed upgrade first, then the capacity upgrade.
 */
#include "Root/UnitsUpgrades/UpgradableEntity.h"

namespace Root::UnitsUpgrades {

void UpgradableEntity::Restore() {
    SpeedUpgrade.Restore(*this);
    CapacityUpgrade.Restore(*this);
}

void UpgradableEntity::Save() const {
    SpeedUpgrade.Save();
    CapacityUpgrade.Save();
}

} // namespace Root::UnitsUpgrades
