#pragma once

#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"

namespace Root::UnitsUpgrades {

/// Boosts run down only in a scene that has one of these.
class TempBoostCheckerController : public Component {
private:
    void Update() override { EntitiesTempBoostManager::CheckBoosts(); }
};

} // namespace Root::UnitsUpgrades
