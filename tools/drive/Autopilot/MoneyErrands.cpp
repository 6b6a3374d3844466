/*
 * Offers errands about money: standing on buy points that the wallet can pay for, and fetching
 * banknotes from piles. OfferMoneyErrands appends both kinds to the caller's list, and leaves it
 * alone while the player has an item in hand. What a pile is worth depends on whether all the
 * money together reaches CheapestPrice.
 */
#include "Root/Character/EntityCarryController.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Production/DollarController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "drive/Autopilot/Errand.h"

namespace Drive {

using namespace Engine;
using Root::Economy::EconomyManager;
using Root::Production::DollarController;
using Root::Production::MoneyProducerController;
using Root::StructureUpgrades::BuyPointController;

namespace {

void OfferPurchase(const BuyPointController& point, Errands& errands) {
    if (EconomyManager::CurrentMoneyCount() < point.GetRemainMoneyCount())
        return;
    // The level is remembered from the time of the offer; a change of level, or the point going
    // inactive, ends the errand.
    const auto isSold = [&point, level = point.ProductionStructureLevel()] {
        return !point.IsActiveAndEnabled() || point.ProductionStructureLevel() != level;
    };
    errands.push_back({"buy", point, Errand::Manner::StandIn, 300, isSold});
}

/// Whoever reaches the far side of a pile has had the rest on the way.
void OfferPile(const Lot& lot, const MoneyProducerController& pile, double worthOfDollar, Errands& errands) {
    const auto lying = Filtered(pile.Dollars(), [](const auto& note) { return !note->IsTaken; });
    // The distance is negated, so the smallest value belongs to the farthest note that still lies
    // there.
    const Ref<DollarController> farthest =
        MinBy(lying, [&](const auto& note) { return -lot.DistanceTo(*note); });
    if (farthest)
        errands.push_back({"pick up banknotes", *farthest, Errand::Manner::PickUp,
                           pile.Total() * worthOfDollar, [farthest] { return farthest->IsTaken; }, 0.5});
}

} // namespace

double CheapestPrice(const Lot& lot) {
    // Stays infinite when no buy point is active, so no sum of money counts as enough.
    double price = INFINITY;
    for (const auto* point : lot.All<BuyPointController>())
        price = std::min(price, point->GetRemainMoneyCount());
    return price;
}

void OfferMoneyErrands(const Lot& lot, Errands& errands) {
    if (lot.Hands().CurrentHandItem())
        return;
    for (const auto* point : lot.All<BuyPointController>())
        OfferPurchase(*point, errands);

    // Money is as safe on a pile as in the wallet, until it would be enough for something.
    const auto piles = lot.All<MoneyProducerController>();
    double money = EconomyManager::CurrentMoneyCount();
    for (const auto* pile : piles)
        money += pile->Total();
    // With 250 in the wallet, one pile of 100 and a cheapest price of 300, the sum of 350 is
    // enough and the pile is worth 70. With 150 in the wallet it is worth 12.
    for (const auto* pile : piles)
        OfferPile(lot, *pile, money >= CheapestPrice(lot) ? 0.7 : 0.12, errands);
}

} // namespace Drive
