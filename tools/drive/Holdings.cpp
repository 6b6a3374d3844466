/*
 * Adds up the player's property from the scene: the wallet, the banknotes, the levels of the
 * player's stats and the structures. Count() fills in the wallet and the multiplier, and the
 * helpers add their shares to the same Holdings. What is bought counts at its price, so that
 * spending moves money into `invested`.
 */
#include "drive/Holdings.h"

#include "Root/Character/Player.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Production/DollarController.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Progress/MapsManager.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"

namespace Drive {

using namespace Engine;
using namespace Root::Production;

namespace {

// A note lies only if its pile lists it; one without a pile is flying. The sums are without the
// multiplier, which Money() applies: a wallet of 100 with 20 lying and 10 flying at 1.5 makes 145.
void CountBanknotes(Holdings& holdings) {
    for (const auto* note : Scenes::FindAll<DollarController>()) {
        const auto& pile = note->moneyProducerController;
        const bool isLying = pile && std::ranges::count(pile->Dollars(), note, &Ref<DollarController>::Get);
        (isLying ? holdings.lying : holdings.flying) += note->moneyCount;
    }
}

// Takes the first `count` levels, and no more than there are. With prices 0, 50 and 80 and a count
// of 2, it adds 50 and one purchase, since a free level is none.
void CountBought(const auto& levels, int count, Holdings& holdings) {
    for (int level = 0; level < count && level < std::ssize(levels); ++level) {
        holdings.invested += levels[level].Price;
        holdings.purchases += levels[level].Price > 0;
    }
}

void CountStats(const Root::UnitsUpgrades::UpgradablePlayer& stats, Holdings& holdings) {
    CountBought(stats.SpeedUpgrade.Levels, stats.SpeedUpgrade.CurrentLevel(), holdings);
    CountBought(stats.CapacityUpgrade.Levels, stats.CapacityUpgrade.CurrentLevel(), holdings);
    CountBought(stats.IncomeUpgrade.Levels, stats.IncomeUpgrade.CurrentLevel(), holdings);
}

} // namespace

Holdings Holdings::Count() {
    const Ref player = Scenes::FindFirst<Root::Character::Player>();
    Holdings holdings{.wallet = Root::Economy::EconomyManager::CurrentMoneyCount(),
                      .incomeMultiplier = player->Stats().IncomeMultiplier};
    CountBanknotes(holdings);
    CountStats(Root::UnitsUpgrades::UnitsUpgradesManager::GetPlayerUpgrade(player->playerId), holdings);
    for (const auto& structure : Root::Progress::MapsManager::CurrentMap().Structures()) {
        CountBought(structure.Levels, structure.CurrentLevel, holdings);
        holdings.invested += structure.AlreadyPaid;
    }
    return holdings;
}

} // namespace Drive
