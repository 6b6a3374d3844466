#pragma once

#include "Root/Prelude.h"
#include "Root/Progress/BaseMap.h"

namespace Root::StructureUpgrades {

/// Restores, opens and sells the levels of both maps' structures.
class ProductionStructuresManager {
public:
    /// Raised when the highest buyable level of a structure has changed.
    static Event<ProductionStructure&>& ChangeStructureMaxLevel();

    /// Raised when a level has been bought, before the map's steps and level follow it.
    static Event<ProductionStructure&>& ChangeStructureLevelEvent();

    /// Reads every structure's level, payment and granted stars, and grants the stars that are missing.
    static void RestoreStructures();

    static void CheckStructures();

    /// Works out how far the structure can be bought, and takes it when it is always bought.
    static void CheckStructure(ProductionStructure& structure);

    /// Checks every structure that the level's current step names.
    static void OnBranchLevelUp(const Progress::UpgradeLevel& level);

    /// Throws InvalidOperationError when the map has no such structure.
    static ProductionStructure& GetProductionStructure(std::string_view id, Progress::BaseMap& map);
    static int GetStructureLevel(std::string_view id, Progress::BaseMap& map);

    /// Stores what has been paid towards the structure's next level.
    static void SetAlreadyPaid(ProductionStructure& structure, double alreadyPaid);

    /// Sets the level with all that follows from it; it takes no money. Throws InvalidOperationError, and
    /// changes nothing, when the level is beyond the table or cannot be bought yet.
    static void ChangeLevel(ProductionStructure& structure, int newLevel);
    static void ChangeLevel(std::string_view structureId, int newLevel, Progress::BaseMap& map);

    /// Grants the stars of the bought levels that have not been granted yet.
    static void AddStars(ProductionStructure& structure);
};

} // namespace Root::StructureUpgrades
