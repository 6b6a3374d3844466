/*
 * Makes a fixed set of badges once and reuses them for whatever boosts are listed. A change event
 * reassigns boosts to badges by position, while Update only refreshes the timers, about once a
 * second.
 */
#include "Root/UI/TempBoostsUIController.h"

#include "Root/UI/DestroyChildren.h"
#include "Root/UI/TempBoostItemUIController.h"

namespace Root::UI {

using UnitsUpgrades::EntitiesTempBoostManager;

namespace {
constexpr int BadgeCount = 3;
}

void TempBoostsUIController::OnTempBoostsUpdate() {
    const auto& boosts = EntitiesTempBoostManager::ActiveBoosts();
    for (std::size_t i = 0; i < _tempBoostItemUIControllers.size(); ++i) {
        TempBoostItemUIController& badge = *_tempBoostItemUIControllers[i];
        // Badges past the end of the list get null and are hidden. With one boost running, badges
        // 1 and 2 go dark.
        badge.SetTempBoost(i < boosts.size() ? boosts[i] : nullptr);
        badge.GetObject().SetActive(badge.TempBoost() != nullptr);
    }
    UpdateTimers();
}

void TempBoostsUIController::UpdateTimers() {
    for (const auto& badge : _tempBoostItemUIControllers)
        if (badge->TempBoost())
            badge->UpdateTimer();
}

void TempBoostsUIController::Start() {
    DestroyChildren(GetObject());
    for (int i = 0; i < BadgeCount; ++i)
        _tempBoostItemUIControllers.push_back(
            tempBoostItemTemplate.Copy(GetObject()).Get<TempBoostItemUIController>());
    EntitiesTempBoostManager::OnTempBoostsChangedEvent().Add(this,
                                                             &TempBoostsUIController::OnTempBoostsUpdate);
    // Boosts may already be running when the strip starts, and no event would announce them.
    OnTempBoostsUpdate();
}

void TempBoostsUIController::Update() {
    _timeLeft -= Clock::Delta();
    if (_timeLeft > 0)
        return;
    // The countdown starts at 0, so the first Update normally refreshes at once.
    _timeLeft = 1;
    UpdateTimers();
}

} // namespace Root::UI
