#pragma once

#include "Root/Prelude.h"

namespace Root::UnitsUpgrades {

/// The place where the player buys upgrades.
class PlayerUpgradesZoneController : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace Root::UnitsUpgrades
