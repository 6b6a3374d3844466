/*
 * Works the on-screen menus: finds a button that closes a pop-up, picks a player upgrade to buy,
 * and taps through the upgrades and map panels. The row that UpgradeWorthBuying returns is an
 * index into the buttons that BuyUpgrade sorts from the top, so both must keep to the same order
 * of rows.
 */
#include "drive/Autopilot/Menus.h"

#include "Engine/Canvas/Screen.h"
#include "Engine/Canvas/ScreenLayer.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "drive/Autopilot/Errand.h"

namespace Drive {

using namespace Engine;
using Root::UnitsUpgrades::UnitsUpgradesManager;

namespace {

/// The seconds that a screen takes to open.
constexpr double OpeningTime = 0.6;

/// Only the first levels of a stat pay for themselves before the map is finished.
template <class TStat>
bool IsWorthBuying(const TStat& stat, int usefulLevels, double budget) {
    // The level is tested first, so that the price is looked up only below MaxLevel.
    return stat.CurrentLevel() < std::min(usefulLevels, stat.MaxLevel()) &&
           stat.Levels[stat.CurrentLevel()].Price <= budget;
}

std::vector<Vec2> PressPointsFromTop(std::string_view name) {
    std::vector<Vec2> points;
    for (ScreenLayer* layer : Screen::Layers())
        std::ranges::copy(layer->PressPoints(name), std::back_inserter(points));
    // A larger y is higher up, so descending order puts the top row first.
    std::ranges::sort(points, std::greater{}, [](Vec2 point) { return point.y; });
    return points;
}

} // namespace

std::optional<Vec2> FindWayOutOfPopUp() {
    // The order is a ranking: the first name that can be pressed wins.
    for (const char* name :
         {"OkButton", "closeAdButton", "collectButton", "hideButton", "freeButton", "closeButton"})
        if (auto point = Screen::FindPressPoint(name))
            return point;
    return std::nullopt;
}

std::optional<std::size_t> UpgradeWorthBuying(const Lot& lot) {
    enum Row { Speed, Capacity, Income };
    const auto& player = UnitsUpgradesManager::GetPlayerUpgrade(lot.Player().playerId);
    const double money = Root::Economy::EconomyManager::CurrentMoneyCount(), price = CheapestPrice(lot);
    // Income may cost as much as the cheapest buy point, the others half of that. With 500 in the
    // wallet and a cheapest point of 300, the limits are 300 and 150. Without a buy point the
    // price is infinite and only the wallet limits.
    if (IsWorthBuying(player.IncomeUpgrade, 5, std::min(money, price)))
        return Income;
    if (IsWorthBuying(player.SpeedUpgrade, 4, std::min(money, price / 2)))
        return Speed;
    if (IsWorthBuying(player.CapacityUpgrade, 2, std::min(money, price / 2)))
        return Capacity;
    return std::nullopt;
}

void BuyUpgrade(Driver& driver, Finger& finger, std::size_t row) {
    if (!finger.Press("upgradesButton"))
        return;
    // The buttons are looked up only after the panel has had time to open.
    driver.Wait(OpeningTime);
    if (const auto buttons = PressPointsFromTop("upgradeButton"); row < buttons.size())
        finger.Tap(buttons[row]);
}

void ChooseMap(Driver& driver, Finger& finger, const std::string& mapId) {
    if (!finger.Press("mapButton"))
        return;
    driver.Wait(OpeningTime);
    finger.Press(mapId);
}

} // namespace Drive
