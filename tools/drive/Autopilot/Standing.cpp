/*
 * Sums up how far the game has come, as a number to compare and as a sentence to read. Both the
 * number and the sentence use the tutorials in progress, which are looked up afresh on each call.
 */
#include "drive/Autopilot/Standing.h"

#include "Root/Character/EntityCarryController.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/BaseMap.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/Train/GasTrainController.h"
#include "Root/Train/MovingTrainController.h"
#include "Root/Train/ShopTrainController.h"
#include "Root/Train/ToiletTrainController.h"

#include <fmt/format.h>

namespace Drive {

using namespace Root::Train;
using Root::Progress::MapsManager;

namespace {

std::vector<const IBaseTrainController*> RunningTutorials(const Lot& lot) {
    // First gives null for a tutorial that the scene lacks, so the filter tests for null before it
    // asks for progress.
    const std::vector<const IBaseTrainController*> all{
        lot.First<MovingTrainController>(), lot.First<GasTrainController>(),
        lot.First<ToiletTrainController>(), lot.First<ShopTrainController>()};
    return Engine::Filtered(all,
                            [](const auto* tutorial) { return tutorial && tutorial->IsTrainInProgress(); });
}

} // namespace

int CountProgress(const Lot& lot) {
    // A tutorial's steps drop out of the count when its structure comes in, and must not cancel it.
    constexpr int Purchase = 100;
    int count = 0;
    // When a purchase ends a tutorial at step 7, the count gains 100 and loses 7, so it still
    // changes by 93. This holds as long as the steps that drop out stay below 100 in sum.
    for (const auto& structure : MapsManager::CurrentMap().Structures())
        count += Purchase * structure.CurrentLevel;
    for (const auto* tutorial : RunningTutorials(lot))
        count += tutorial->CurrentStep();
    return count;
}

// Each part ends in a comma and a space, so that the closing words can follow directly. One result
// could be "step 2 of a, b at 150, with 40 in the wallet and nothing in hand, at (3.0, 4.5)".
std::string DescribeWait(const Lot& lot) {
    std::string text;
    for (const auto* tutorial : RunningTutorials(lot))
        text += fmt::format("step {} of {}, ", tutorial->CurrentStep(), tutorial->TrainStructureId());
    for (const auto* point : lot.All<Root::StructureUpgrades::BuyPointController>())
        text += fmt::format("{} at {:.0f}, ", point->ProductionStructureId(), point->GetRemainMoneyCount());
    const std::string_view held = KindInHands(lot);
    return fmt::format("{}with {:.0f} in the wallet and {} in hand, at ({:.1f}, {:.1f})",
                       text.empty() ? "something to buy, " : text,
                       Root::Economy::EconomyManager::CurrentMoneyCount(), held.empty() ? "nothing" : held,
                       lot.PlayerPoint().x, lot.PlayerPoint().y);
}

std::string_view KindInHands(const Lot& lot) {
    // The stack goes before the hand item, and its last item speaks for all of it. The result is a
    // view, not a copy.
    if (lot.Hands().HaveCarryObjects())
        return lot.Hands().CarryObjects().back().Type;
    return lot.Hands().CurrentHandItem() ? "nozzle" : "";
}

} // namespace Drive
