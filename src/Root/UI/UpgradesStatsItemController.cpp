/*
 * Ties one stat to its row of stars, price and two buttons. Init wires everything; after that the
 * buttons only ask the stat to upgrade, and the stat's UpgradeEvent brings the row up to date
 * through ChangeState. Money changes reach the same row through `_onMoneyChange`, which decides
 * whether the money button can be pressed.
 */
#include "Root/UI/UpgradesStatsItemController.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/UI/DestroyChildren.h"
#include "Root/UI/UiClick.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Language/Phrases.h"

namespace Root::UI {

using namespace TarvexSdk::Ads;
using Economy::EconomyManager;
using TarvexSdk::Language::ShowPhrase;
using UnitsUpgrades::StatsUpgrade;

namespace {

/// None at the last level.
template <class T>
std::optional<double> NextPrice(const StatsUpgrade<T>& upgrade) {
    if (upgrade.CurrentLevel() >= upgrade.MaxLevel())
        return std::nullopt;
    // Rows start at level 1, so the current level is the index of the next one: at level 2 this
    // reads `Levels[2]`, the price of level 3.
    return upgrade.Levels[upgrade.CurrentLevel()].Price;
}

template <class T>
void UpgradeForAd(StatsUpgrade<T>& upgrade) {
    // The callback holds the stat and not the row. TryUpgrade checks the last level again, since
    // the stat may have risen while the ad ran.
    const auto onAnswer = [&upgrade](AdWatchResult result) {
        if (result == AdWatchResult::Rewarded)
            upgrade.TryUpgrade(true);
    };
    // The level is owed even when the row has gone by the end of the ad.
    AdsManager::Show(AdType::Rewarded, &Detached(), onAnswer, "EntitiesUpgradesController");
}

} // namespace

template <class T>
void UpgradesStatsItemController::Init(StatsUpgrade<T>& upgrade) {
    // Has to be set before ChangeState, which calls it through OnMoneyChange; an empty
    // std::function would throw. The price is looked up on each call, so it follows the level.
    _onMoneyChange = [this, &upgrade](double money) {
        const auto price = NextPrice(upgrade);
        upgradeButton->interactable = price && money >= *price;
    };
    // The stars must exist before ChangeState, which indexes them by level.
    InitStars(upgrade.MaxLevel());
    ChangeState(upgrade);
    upgrade.UpgradeEvent.Add(this, [this, &upgrade] { ChangeState(upgrade); });
    ShowPhrase(*titleText, "entity-upgrades." + upgrade.Id());
    iconImage->picture = Picture::Load("EntityUpgrades/" + upgrade.Id());
    InitButtons(upgrade);
    EconomyManager::OnChangeMoneyCount().Add(this, &UpgradesStatsItemController::OnMoneyChange);
}

template <class T>
void UpgradesStatsItemController::ChangeState(const StatsUpgrade<T>& upgrade) {
    // Stars are only ever switched on here, which is enough because an upgrade only raises the
    // level.
    for (int level = 0; level < upgrade.CurrentLevel(); ++level)
        _starsControllers[level]->SetActive(true);
    // The wallet announces a payment before the level rises, so the new price has not been looked at yet.
    OnMoneyChange(EconomyManager::CurrentMoneyCount());
    if (const auto price = NextPrice(upgrade))
        return priceText->SetText(Economy::PriceFormatter::FormatPrice(*price));

    for (const auto& label : {priceText, adButtonText})
        ShowPhrase(*label, "entity-upgrades-ui.max");
    // The money button is already off, since NextPrice gave none to the callback above. The ad
    // button has no such check and is switched off here.
    adsButton->interactable = false;
}

template <class T>
void UpgradesStatsItemController::InitButtons(StatsUpgrade<T>& upgrade) {
    adsButton->onClick.Add(this, [&upgrade] {
        // Keeps a press at the last level from making a sound or starting an ad.
        if (!NextPrice(upgrade))
            return;
        PlayUiClick();
        UpgradeForAd(upgrade);
    });
    upgradeButton->onClick.Add(this, [&upgrade] {
        if (!NextPrice(upgrade))
            return;
        PlayUiClick();
        upgrade.TryUpgrade(false);
    });
}

void UpgradesStatsItemController::InitStars(int count) {
    DestroyChildren(*starsContainer);
    for (int level = 0; level < count; ++level) {
        // Stars are appended in level order, so index 0 stands for level 1.
        auto& star = starTemplate.Copy(*starsContainer).Get<UpgradesStarUIController>();
        star.SetActive(false);
        _starsControllers.emplace_back(star);
    }
}

// Init is defined in this source file, so other files can link only to the types instantiated
// here.
template void UpgradesStatsItemController::Init(StatsUpgrade<int>&);
template void UpgradesStatsItemController::Init(StatsUpgrade<float>&);

} // namespace Root::UI
