/*
 * Shows and hides the look objects of a model, by the chosen skin's id or, for the boots, by the
 * boost that is running.
 */
#include "Root/Skins/SkinChangerController.h"

#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"

namespace Root::Skins {

using UnitsUpgrades::EntitiesTempBoostManager;

// An id that matches no entry hides every look object.
void SkinChangerController::ChangeSkin(const PlayerSkin& skin) {
    for (const WrappedSkinObject& look : skinObjects)
        look.lookObject->SetActive(look.skinId == skin.id);
}

void SkinChangerController::OnTempBoostChange() {
    const auto boots = std::ranges::find(skinObjects, FlashBootsId, &WrappedSkinObject::skinId);
    if (boots != skinObjects.end())
        boots->lookObject->SetActive(
            EntitiesTempBoostManager::HasBonus(UnitsUpgrades::TempBoostBonus::FlashBoots));
}

void SkinChangerController::Start() {
    if (isDemoPlayer)
        return;
    EntitiesTempBoostManager::OnTempBoostsChangedEvent().Add(this, &SkinChangerController::OnTempBoostChange);
    // A boost that began before this start raised no event here, so the state is read once by
    // hand.
    OnTempBoostChange();
}

} // namespace Root::Skins
