/*
 * Opens the upgrades panel for the current player when a collider tagged as the player enters the
 * trigger, and closes it when one leaves. Both moments are reported as metrics events.
 */
#include "Root/UnitsUpgrades/PlayerUpgradesZoneController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Root/UI/UpgradesUIController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::UnitsUpgrades {

using TarvexSdk::Metrics::MetricsManager;

void PlayerUpgradesZoneController::Start() {
    _upgradesUIController = UI::UpgradesUIController::Instance();
}

void PlayerUpgradesZoneController::OnTriggerEnter(Collider& other) {
    // Other colliders, such as a worker's, must not open the panel; the exit has the same test, so
    // they cannot close it either.
    if (!other.HasTag(Tags::Player))
        return;
    UpgradablePlayer& entity = UnitsUpgradesManager::GetCurrentPlayerUpgrade();
    _upgradesUIController->Show(entity);
    MetricsManager::AddEvent("EnterPlayerUpgradesZone", entity.Id);
}

void PlayerUpgradesZoneController::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player))
        return;
    MetricsManager::AddEvent("LeavePlayerUpgradesZone");
    _upgradesUIController->Hide();
}

} // namespace Root::UnitsUpgrades
