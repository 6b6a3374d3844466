#pragma once

#include "Root/Prelude.h"

namespace Root::UI {
class UpgradesUIController;
}

namespace Root::UnitsUpgrades {

/// The place where the player buys upgrades.
class PlayerUpgradesZoneController : public Component {
private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<UI::UpgradesUIController> _upgradesUIController;
};

} // namespace Root::UnitsUpgrades
