/*
 * Extends the base class's restoring and saving with the count, handled after the shared upgrades.
 */
#include "Root/UnitsUpgrades/UpgradableWorker.h"

namespace Root::UnitsUpgrades {

void UpgradableWorker::Restore() {
    UpgradableEntity::Restore();
    CountUpgrade.Restore(*this);
}

void UpgradableWorker::Save() const {
    UpgradableEntity::Save();
    CountUpgrade.Save();
}

} // namespace Root::UnitsUpgrades
