/*
 * Extends the base class's restoring and saving with income, handled after the shared upgrades.
 */
#include "Root/UnitsUpgrades/UpgradablePlayer.h"

namespace Root::UnitsUpgrades {

void UpgradablePlayer::Restore() {
    UpgradableEntity::Restore();
    IncomeUpgrade.Restore(*this);
}

void UpgradablePlayer::Save() const {
    UpgradableEntity::Save();
    IncomeUpgrade.Save();
}

} // namespace Root::UnitsUpgrades
