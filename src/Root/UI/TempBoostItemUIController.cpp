/*
 * Holds a shared boost, picks its picture by type, and writes its remaining time as text and as a
 * fill.
 */
#include "Root/UI/TempBoostItemUIController.h"

namespace Root::UI {

void TempBoostItemUIController::SetTempBoost(std::shared_ptr<const UnitsUpgrades::TempBoost> tempBoost) {
    _tempBoost = std::move(tempBoost);
    // Null empties the badge but leaves the old picture, so the caller has to hide it.
    if (!_tempBoost)
        return;
    const auto found = std::ranges::find(icons, _tempBoost->Type, &TempBoostIcon::type);
    if (found == icons.end())
        throw InvalidOperationError(fmt::format("No icon for boost type <{}>", int(_tempBoost->Type)));
    icon->picture = found->icon;
}

void TempBoostItemUIController::UpdateTimer() {
    // The fraction is dropped: 125.9 seconds left reads 02:05.
    const int seconds = int(std::abs(_tempBoost->LeftTime));
    timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    // An extended boost can have more left than it began with.
    progressSlider->fillAmount = Clamp01(_tempBoost->LeftTime / _tempBoost->TotalDuration);
}

} // namespace Root::UI
