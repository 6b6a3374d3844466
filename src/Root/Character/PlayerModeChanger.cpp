/*
 * Picks the mode by the karting boost at the start and again whenever the boosts change, then
 * shows its model and moves the carried things over to it.
 */
#include "Root/Character/PlayerModeChanger.h"

#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"

namespace Root::Character {

using UnitsUpgrades::EntitiesTempBoostManager;

void PlayerModeChanger::Start() {
    EntitiesTempBoostManager::OnTempBoostsChangedEvent().Add(this, &PlayerModeChanger::ApplyCurrentMode);
    ApplyCurrentMode();
}

void PlayerModeChanger::ApplyCurrentMode() {
    const bool isKarting = EntitiesTempBoostManager::HasBonus(UnitsUpgrades::TempBoostBonus::Karting);
    const std::string_view modeId = isKarting ? KartingMode : DefaultMode;
    // The search comes before any change, so a missing mode throws with the models as they were.
    const auto chosen = std::ranges::find(playerModes, modeId, &WrappedPlayerModeObject::modeId);
    if (chosen == playerModes.end())
        throw InvalidOperationError(fmt::format("The player has no mode <{}>", modeId));
    // Entries are compared by address, so if two share an id only the first is shown.
    for (const WrappedPlayerModeObject& mode : playerModes)
        mode.modeModel->SetActive(&mode == &*chosen);
    carryController->ChangeItemsRoot(*chosen->itemsRoot, *chosen->singleHandItemParent);
}

} // namespace Root::Character
