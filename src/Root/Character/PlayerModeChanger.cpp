#include "Root/Character/PlayerModeChanger.h"

#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"

namespace Root::Character {

using UnitsUpgrades::EntitiesTempBoostManager;

namespace {

bool IsKarting() {
    return std::ranges::any_of(EntitiesTempBoostManager::ActiveBoosts(), [](const auto& boost) {
        return boost->Bonus == UnitsUpgrades::TempBoostBonus::Karting;
    });
}

} // namespace

void PlayerModeChanger::Start() {
    EntitiesTempBoostManager::OnTempBoostsChangedEvent().Add(this, &PlayerModeChanger::ApplyCurrentMode);
    ApplyCurrentMode();
}

void PlayerModeChanger::ApplyCurrentMode() {
    const std::string_view modeId = IsKarting() ? KartingMode : DefaultMode;
    const auto chosen = std::ranges::find(playerModes, modeId, &WrappedPlayerModeObject::modeId);
    if (chosen == playerModes.end())
        throw InvalidOperationError(fmt::format("The player has no mode <{}>", modeId));
    for (const WrappedPlayerModeObject& mode : playerModes)
        mode.modeModel->SetActive(&mode == &*chosen);
    carryController->ChangeItemsRoot(*chosen->itemsRoot, *chosen->singleHandItemParent);
}

} // namespace Root::Character
