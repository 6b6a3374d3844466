/*
 * Moves a save forward by raising structure levels one at a time along the level table, with
 * nobody playing. The buying functions share one loop, which repeats a single purchase until its
 * condition holds or the map has nothing left that it requires. Both writers of saves start a
 * Runtime on the directory, bring the progression up, buy, mark the terms as accepted and quit, in
 * that order.
 */
#include "drive/Purchases.h"

#include "Engine/Scene/Runtime.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapInitController.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Drive {

using namespace Engine;
using namespace Root::Progress;
using namespace Root::StructureUpgrades;
using TarvexSdk::Progress::ProgressManager;

namespace {

// The condition is asked before each purchase, so a map that already meets it is left as it is.
// The goal only words the error.
void BuyUntil(BaseMap& map, std::string_view goal, const std::function<bool()>& isReached) {
    while (!isReached())
        if (!BuyNext(map))
            throw InvalidOperationError(fmt::format("Map <{}> has no {}", map.Id(), goal));
}

/// They are never active, so they do nothing but be found.
void AddStandIns() {
    SceneObject& standIns = Scenes::Root().AddChild("Stand-ins").SetActive(false);
    // Every map gets them, not just the one asked for, because unlocking that one may mean buying
    // on another.
    for (BaseMap* map : MapsManager::AllMaps())
        for (const ProductionStructure& structure : map->Structures())
            standIns.AddChild(structure.Id).Add<ProductionStructureUnlockController>().structureId =
                structure.Id;
}

} // namespace

bool BuyNext(BaseMap& map) {
    // The walk starts from the first level on each call and raises the first unmet link by one. A
    // structure at level 1 where 3 is required goes to 2 now, and to 3 on a later call.
    for (const UpgradeLevel& level : map.Levels())
        for (const LevelStepStructureReference& link : level.CurrentLinks()) {
            ProductionStructure& structure =
                ProductionStructuresManager::GetProductionStructure(link.StructureId, map);
            if (link.RequiredToPass && structure.CurrentLevel < link.StructureLevel) {
                // The walk ends with this change, so it never goes on over links that the change
                // may have altered.
                ProductionStructuresManager::ChangeLevel(structure, structure.CurrentLevel + 1);
                return true;
            }
        }
    return false;
}

void BuyUpToLevel(BaseMap& map, int level) {
    BuyUntil(map, fmt::format("level {}", level),
             [&] { return LevelsManager::GetLevelByMap(map.Id()) >= level; });
}

void BuyUpToStructure(BaseMap& map, std::string_view structureId, int level) {
    // Purchases still follow the level table, so the required links that come before this
    // structure are bought as well.
    BuyUntil(map, fmt::format("{} of level {} on offer", structureId, level),
             [&] { return ProductionStructuresManager::GetStructureLevel(structureId, map) >= level; });
}

BaseMap& BringUpProgression(std::string_view mapId) {
    BaseMap* map = MapsManager::FindMap(mapId);
    if (!map)
        throw InvalidOperationError(fmt::format("Map <{}> not found", mapId));
    AddStandIns();
    // Both keys are written before the progress is restored, so that restoring finds this map
    // current and visited.
    ProgressManager::SetString("x_current_map", mapId);
    ProgressManager::SetInt(fmt::format("x_map_{}_visited", mapId), 1);
    MapInitController::RestoreProgress();
    if (!map->IsUnlocked) {
        // The map that opens this one is bought up to the level that opens it, and only then are
        // the open maps worked out again.
        BuyUpToLevel(*MapsManager::FindMap(map->OpenOnMapId), map->OpenOnMapLevel);
        MapsManager::InitOpenMaps();
    }
    return *map;
}

void WriteBoughtSave(const std::filesystem::path& directory, std::string_view mapId, int level,
                     std::optional<double> money) {
    Runtime runtime({.dataDirectory = directory});
    BuyUpToLevel(BringUpProgression(mapId), level);
    ProgressManager::SetInt("x_terms_flow_complete", 1);
    // Only the difference is added: with 300 in the wallet and 1000 asked for, that is 700.
    if (money)
        Root::Economy::EconomyManager::AddMoney(*money - Root::Economy::EconomyManager::CurrentMoneyCount(),
                                                false);
    runtime.Quit();
}

void WriteOfferedSave(const std::filesystem::path& directory, std::string_view mapId,
                      std::string_view structureId) {
    Runtime runtime({.dataDirectory = directory});
    BaseMap& map = BringUpProgression(mapId);
    const ProductionStructure& structure =
        ProductionStructuresManager::GetProductionStructure(structureId, map);
    // The structure is held by reference, so each turn of the loop sees its current maximum as the
    // purchases change it.
    BuyUntil(map, fmt::format("{} on offer", structureId), [&] { return structure.CurrentMaxLevel > 0; });
    // The save must leave the structure still to be bought. One that already has a level has no
    // such moment to offer.
    if (structure.CurrentLevel > 0)
        throw InvalidOperationError(fmt::format("<{}> is bought as soon as it is on offer", structureId));
    ProgressManager::SetInt("x_terms_flow_complete", 1);
    runtime.Quit();
}

} // namespace Drive
