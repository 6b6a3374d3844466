/*
 * Holds the rules by which structures are restored, opened and bought, and writes each change to
 * the save. RestoreStructures has to come first, since checking relies on the restored levels.
 * CheckStructure then asks LevelsManager how far a structure is open and raises an event if that
 * has changed. Purchases end in ChangeLevel, which saves the level, clears the payment, grants
 * stars, raises the level event and lastly tells LevelsManager. The records belong to their maps;
 * this code keeps only the two events.
 */
#include "Root/StructureUpgrades/ProductionStructuresManager.h"

#include "Root/Economy/StoredMoney.h"
#include "Root/Helpers/SaturatingSum.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Progress/StarsManager.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::StructureUpgrades {
namespace {

using Progress::BaseMap;
using Progress::LevelsManager;
using Progress::MapsManager;
using TarvexSdk::Metrics::MetricsManager;
using TarvexSdk::Progress::ProgressManager;

struct State {
    Event<ProductionStructure&> changeMaxLevel;
    Event<ProductionStructure&> changeLevel;
};

/// Where the save holds one structure.
struct Keys {
    // Map "one" and structure "shop" give the stem "one-shop" and the level key
    // "x_structure_one-shop_level". Changing a stem or prefix would cut players off from their
    // saved progress.
    explicit Keys(const std::string& stem)
        : level("x_structure_" + stem + "_level"), paid("x_structure_paid_" + stem),
          stars("x_structure_" + stem + "_stars") {}

    std::string level;
    std::string paid;
    std::string stars;
};

Keys KeysOf(const ProductionStructure& structure) {
    return Keys(structure.Map->Id() + "-" + structure.Id);
}

/// Takes over what the save holds under these keys, and keeps the rest.
void Read(ProductionStructure& structure, const Keys& keys) {
    // The present value serves as the default, so an absent key changes nothing.
    const int level = ProgressManager::GetInt(keys.level, structure.CurrentLevel);
    // With a table of 4 levels, a saved 9 becomes 4 and a saved -1 becomes 0.
    structure.CurrentLevel = std::clamp(level, 0, structure.LevelsCount());
    structure.AlreadyPaid = Economy::StoredMoney(keys.paid, structure.AlreadyPaid);
    structure.AlreadyTakenStars =
        std::max(0, ProgressManager::GetInt(keys.stars, structure.AlreadyTakenStars));
}

void Restore(ProductionStructure& structure) {
    // Saves from before the second map have no map id in their keys.
    if (structure.Map->Id() == MapsManager::DefaultMap)
        Read(structure, Keys(structure.Id));
    // Read second, so that the newer keys win and the older ones only fill gaps: an old level 2
    // stays if there is no new one, but gives way to a new level 3.
    Read(structure, KeysOf(structure));
    ProductionStructuresManager::AddStars(structure);
}

int StarsOfBoughtLevels(const ProductionStructure& structure) {
    int stars = 0;
    // Level 1 of an empty table has no row and adds nothing.
    for (int level = 1; level <= structure.CurrentLevel; ++level)
        if (const ProductionStructureUpgrade* row = structure.UpgradeAt(level))
            stars += row->StarsCount;
    return stars;
}

/// A map's stars are those of the structure levels bought. A spoiled count below them would keep the next
/// levels shut for good, and one beyond all that the map's rows grant is out of the game's reach.
void RebuildStars(BaseMap& map) {
    int bought = 0, reachable = 0;
    for (const ProductionStructure& structure : map.Structures()) {
        // Restore has already brought AlreadyTakenStars in line with the bought levels, so their
        // sum is what the purchases earned.
        bought = Helpers::SaturatingSum(bought, structure.AlreadyTakenStars);
        for (const ProductionStructureUpgrade& row : structure.Levels)
            reachable = Helpers::SaturatingSum(reachable, row.StarsCount);
    }
    const int stars = Progress::StarsManager::GetStarsCountByMap(map.Id());
    // With 5 stars bought and 20 reachable, a count of 3 becomes 5, 50 becomes 20 and 12 stays.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int sound = std::clamp(stars, bought, std::max(bought, reachable));
    if (sound == stars)
        return;
    Log::Warning("Progress",
                 fmt::format("The save gives map <{}> {} stars for purchases that earned {}; it has {}",
                             map.Id(), stars, bought, sound));
    // The difference is negative when the saved count was too high.
    Progress::StarsManager::AddStars(sound - stars, map.Id());
}

// Two limits apply: with 5 levels in the table and 3 open, level 6 fails the first check and level
// 4 the second.
void RequireBuyable(const ProductionStructure& structure, int newLevel) {
    if (newLevel > structure.LevelsCount())
        throw InvalidOperationError(fmt::format("Structure <{}> new level <{}> more than max level <{}>",
                                                structure.Id, newLevel, structure.LevelsCount()));
    if (newLevel > structure.CurrentMaxLevel)
        throw InvalidOperationError(
            fmt::format("Structure <{}> new level <{}> more than current max level <{}>", structure.Id,
                        newLevel, structure.CurrentMaxLevel));
}

} // namespace

Event<ProductionStructure&>& ProductionStructuresManager::ChangeStructureMaxLevel() {
    return Slot<State>().changeMaxLevel;
}

Event<ProductionStructure&>& ProductionStructuresManager::ChangeStructureLevelEvent() {
    return Slot<State>().changeLevel;
}

void ProductionStructuresManager::RestoreStructures() {
    for (BaseMap* map : MapsManager::AllMaps()) {
        // The whole map is restored before its stars are rebuilt, because the rebuild adds up the
        // stars of all its structures.
        std::ranges::for_each(map->Structures(), Restore);
        RebuildStars(*map);
    }
}

void ProductionStructuresManager::CheckStructures() {
    for (BaseMap* map : MapsManager::AllMaps())
        std::ranges::for_each(map->Structures(), CheckStructure);
    UnitsUpgrades::EntityStatsManager::UpdateAll();
}

void ProductionStructuresManager::CheckStructure(ProductionStructure& structure) {
    const int maxLevel = LevelsManager::GetStructureMaxLevel(structure);
    // The new limit is stored before the event, so listeners already read it, and an unchanged
    // limit raises nothing.
    if (std::exchange(structure.CurrentMaxLevel, maxLevel) != maxLevel)
        ChangeStructureMaxLevel().Raise(structure);
    // Checking again is harmless: after the first time the level is no longer 0.
    if (maxLevel >= 1 && structure.CurrentLevel == 0 && structure.IsAlwaysBought)
        ChangeLevel(structure, 1);
}

void ProductionStructuresManager::OnBranchLevelUp(const Progress::UpgradeLevel& level) {
    const auto links = level.CurrentLinks();
    // A structure that the step names more than once is still checked only once.
    for (ProductionStructure& structure : level.Map->Structures())
        if (std::ranges::count(links, structure.Id, &Progress::LevelStepStructureReference::StructureId) > 0)
            CheckStructure(structure);
}

// The reference leads to the map's own record. Controllers keep its address and recognise their
// structure by it, so records must not be moved or copied to another place.
ProductionStructure& ProductionStructuresManager::GetProductionStructure(std::string_view id, BaseMap& map) {
    const auto structure = std::ranges::find(map.Structures(), id, &ProductionStructure::Id);
    if (structure == map.Structures().end())
        throw InvalidOperationError(fmt::format("Structure <{}> not found in map <{}>", id, map.Id()));
    return *structure;
}

int ProductionStructuresManager::GetStructureLevel(std::string_view id, BaseMap& map) {
    return GetProductionStructure(id, map).CurrentLevel;
}

void ProductionStructuresManager::SetAlreadyPaid(ProductionStructure& structure, double alreadyPaid) {
    structure.AlreadyPaid = alreadyPaid;
    // Writing uses only the key with the map id; the older keys are just read.
    ProgressManager::SetDouble(KeysOf(structure).paid, alreadyPaid);
}

void ProductionStructuresManager::ChangeLevel(ProductionStructure& structure, int newLevel) {
    Log::Info(fmt::format("Change structure level - {} to {}", structure.Id, newLevel));
    // Comes before any change, so a refused level leaves the record and the save as they were.
    RequireBuyable(structure, newLevel);

    // The level must be set before AddStars, which counts the rows up to CurrentLevel. The payment
    // is cleared because it belonged to the level just bought.
    structure.CurrentLevel = newLevel;
    ProgressManager::SetInt(KeysOf(structure).level, newLevel);
    SetAlreadyPaid(structure, 0);
    AddStars(structure);

    MetricsManager::AddEvent("UpStructureLevel", structure.Id, std::to_string(newLevel),
                             {{"Map", structure.Map->Id()}});
    // Listeners run once the record is complete and saved, so they see the new level with nothing
    // paid towards the next.
    ChangeStructureLevelEvent().Raise(structure);
    LevelsManager::OnStructureLevelUp(structure);
    if (newLevel == 1)
        Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::OpenStructure, 1);
}

void ProductionStructuresManager::ChangeLevel(std::string_view structureId, int newLevel, BaseMap& map) {
    ChangeLevel(GetProductionStructure(structureId, map), newLevel);
}

void ProductionStructuresManager::AddStars(ProductionStructure& structure) {
    const int earned = StarsOfBoughtLevels(structure);
    // Only the difference is granted: rows of 1, 2 and 3 stars earn 6 at level 3, and with 3
    // already taken the grant is 3. If the table now gives less than was taken, the grant is
    // negative and takes stars back.
    const int grant = earned - std::exchange(structure.AlreadyTakenStars, earned);
    if (grant == 0)
        return;
    ProgressManager::SetInt(KeysOf(structure).stars, earned);
    Progress::StarsManager::AddStars(grant, structure.Map->Id());
}

} // namespace Root::StructureUpgrades
