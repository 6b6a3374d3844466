/*
 * Turns the short words of the map tables into full records. The four reference builders differ
 * only in the flags they set, and leave the others at their defaults; the remaining functions wrap
 * steps and rows into levels and structures.
 */
#include "Root/Progress/MapTables.h"

namespace Root::Progress::MapTables {
namespace {

constexpr int StarsPerPurchase = 3;

} // namespace

Reference Buy(std::string id, int level) {
    return {.StructureId = std::move(id), .StructureLevel = level, .RequiredToPass = true};
}

Reference Play(std::string id) {
    return {.StructureId = std::move(id), .RequiredToPass = true, .LookAfterOpen = false};
}

Reference Open(std::string id) {
    return {.StructureId = std::move(id), .LookAfterOpen = false};
}

Reference Await(std::string id) {
    // Unlike Play, this does not open the tutorial, so an earlier step has to.
    return {
        .StructureId = std::move(id), .RequiredToPass = true, .LookAfterOpen = false, .ShouldBeOpen = false};
}

UpgradeLevel Level(int number, int starsToOpen, std::optional<double> reward,
                   std::vector<std::vector<Reference>> steps) {
    // The link to the map and the step numbers are filled in later, by MapsManager::Init and
    // LevelsManager::Init.
    UpgradeLevel level{.Number = number, .StarsToOpen = starsToOpen, .LevelReward = reward};
    for (std::vector<Reference>& references : steps)
        level.Steps.push_back({.LinkedStructures = std::move(references)});
    return level;
}

ProductionStructure Tutorial(std::string id) {
    // The inner braces make one level with default values, which gives Play a level 1 to wait for.
    return {.Id = std::move(id), .Levels = {{}}};
}

ProductionStructure Feature(std::string id) {
    return {.Id = std::move(id), .IsAlwaysBought = true, .Levels = {{}}};
}

ProductionStructure Priced(std::string id, const std::vector<PricedRow>& rows) {
    ProductionStructure structure{.Id = std::move(id)};
    // Row order sets the level number: rows priced 100 and 1500 become levels 1 and 2, worth six
    // stars together.
    for (const PricedRow& row : rows)
        structure.Levels.push_back({.Price = row.price,
                                    .StarsCount = StarsPerPurchase,
                                    .Speed = row.speed,
                                    .MoneyCount = row.moneyCount,
                                    .Capacity = row.capacity,
                                    .HaveEmployee = row.haveEmployee,
                                    .Icon = row.icon});
    return structure;
}

} // namespace Root::Progress::MapTables
