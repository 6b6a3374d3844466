#pragma once

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Root/UI/UpgradesStarUIController.h"
#include "Root/UnitsUpgrades/StatsUpgrade.h"

namespace Root::UI {

/// The row of one stat: its levels, and the buttons that buy the next one for money or for an ad.
class UpgradesStatsItemController : public Component {
public:
    Template starTemplate;
    Ref<SceneObject> starsContainer;
    Ref<Button> adsButton;
    Ref<Button> upgradeButton;
    Ref<Label> priceText;
    Ref<Label> adButtonText;
    Ref<Label> titleText;
    Ref<Image> iconImage;

    /// T is int or float. The stat must outlive the row, and any ad that the row asks for.
    template <class T>
    void Init(UnitsUpgrades::StatsUpgrade<T>& upgrade);

private:
    template <class T>
    void ChangeState(const UnitsUpgrades::StatsUpgrade<T>& upgrade);
    template <class T>
    void InitButtons(UnitsUpgrades::StatsUpgrade<T>& upgrade);
    void InitStars(int count);
    void OnMoneyChange(double money) { _onMoneyChange(money); }

    std::vector<Ref<UpgradesStarUIController>> _starsControllers;
    std::function<void(double)> _onMoneyChange;
};

} // namespace Root::UI
