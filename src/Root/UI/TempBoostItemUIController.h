#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"

namespace Root::UI {

/// The badge of one timed boost: its icon, the time left, and a fill that empties.
class TempBoostItemUIController : public Component {
public:
    struct TempBoostIcon {
        UnitsUpgrades::TempBoostType type;
        Picture icon;
    };

    Ref<Label> timerText;
    Ref<Image> progressSlider;
    Ref<Image> icon;
    std::vector<TempBoostIcon> icons;

    /// Null when the badge shows none.
    const UnitsUpgrades::TempBoost* TempBoost() const { return _tempBoost.get(); }
    /// Throws `InvalidOperationError` for a type that has no icon.
    void SetTempBoost(std::shared_ptr<const UnitsUpgrades::TempBoost> tempBoost);
    void UpdateTimer();

private:
    std::shared_ptr<const UnitsUpgrades::TempBoost> _tempBoost;
};

} // namespace Root::UI
