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

void UpgradablePlayer::Restore() {
    UpgradableEntity::Restore();
    IncomeUpgrade.Restore(*this);
}

void UpgradablePlayer::Save() const {
    UpgradableEntity::Save();
    IncomeUpgrade.Save();
}

void UpgradableWorker::Restore() {
    UpgradableEntity::Restore();
    CountUpgrade.Restore(*this);
}

void UpgradableWorker::Save() const {
    UpgradableEntity::Save();
    CountUpgrade.Save();
}

} // namespace Root::UnitsUpgrades
