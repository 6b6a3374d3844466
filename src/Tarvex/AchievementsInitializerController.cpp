/*
 * Registers the achievement table at the start, then turns a structure's first level into
 * achievement progress. Each level change starts a detached task that waits a second and looks the
 * structure's id up in a short list of pairs. The achievement ids in those pairs also appear in
 * the table, which is how a purchase and its achievement are tied together.
 */
#include "Tarvex/AchievementsInitializerController.h"

#include "Root/StructureUpgrades/ProductionStructuresManager.h"

namespace Tarvex {
namespace {

using Root::StructureUpgrades::ProductionStructure;
using Root::StructureUpgrades::ProductionStructuresManager;
using Root::ToSdk::AchievementsManager;

struct FirstPurchase {
    std::string_view structureId;
    std::string_view achievementId;
};

// clang-format off
constexpr FirstPurchase FirstPurchases[] = {
    {"train-gas",     "gas-train"},
    {"toilet-room-1", "first-toilet"},
    {"gas-worker-1",  "first-worker"},
    {"grill-1",       "first-grill"},
    {"shop-area",     "open-shop"},
};
// clang-format on

Task<> CountPurchase(const ProductionStructure* structure) {
    // The structure is held by pointer, so it has to outlive this delay. Its level is read
    // afterwards, so what counts is the level one second after the change.
    co_await Delay(1s);
    for (const FirstPurchase& purchase : FirstPurchases)
        if (structure->CurrentLevel == 1 && structure->Id == purchase.structureId)
            AchievementsManager::IncreaseProgress(purchase.achievementId, 1);
}

} // namespace

// A row without an icon leaves that member at its default.
std::vector<Root::ToSdk::Achievement> AchievementsInitializerController::Table() {
    // clang-format off
    return {
        // id                    needed  icon
        {"brenlo",                    1},
        {"gas-train",                 1},
        {"first-toilet",              1},
        {"first-worker",              1},
        {"first-grill",               1, "hot-dog"},
        {"open-shop",                 1},
        {"knocking-1",                1, "knocking"},
        {"knocking-40",              40, "knocking"},
        {"hot-dog-to-trash-1",        1, "hot-dog"},
        {"hot-dog-to-trash-10",      10, "hot-dog"},
        {"hot-dog-to-trash-20",      20, "hot-dog"},
        {"hot-dog-to-trash-30",      30, "hot-dog"},
        {"hot-dog-to-trash-50",      50, "hot-dog"},
        {"hot-dog-to-trash-60",      60, "hot-dog"},
        {"hot-dog-to-trash-100",    100, "hot-dog"},
        {"first-1k",               1000, "money"},
        {"first-10k",             10000, "money"},
        {"fuel-10",                  10, "fuel"},
        {"fuel-50",                  50, "fuel"},
        {"wrong-hole",                1},
        {"upgrade-1",                 1},
    };
    // clang-format on
}

void AchievementsInitializerController::Start() {
    // Registered before the subscription below, so that no level change is counted against an
    // empty table.
    AchievementsManager::Initialize(_achievements);
    ProductionStructuresManager::ChangeStructureLevelEvent().Add(
        this, [](const ProductionStructure& structure) { RunDetached(CountPurchase(&structure)); });
}

} // namespace Tarvex
