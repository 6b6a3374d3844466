#pragma once

#include "Root/Prelude.h"
#include "Root/Progress/BaseMap.h"

namespace Root::Progress {

/// Turns stars into a map's level, and purchases into the step reached in each level. Neither is stored:
/// Init works both out again at every start.
class LevelsManager {
public:
    struct LevelStateByMap {
        int CurrentLevel = 0;
        int MaxLevel = 0;
    };

    /// Raised with the level's number and the number of the step just reached.
    static Event<int, int>& LevelStepUpEvent();

    /// Raised with a map's new level; once, also when several levels are passed together.
    static Event<int>& LevelUpEvent();

    /// Numbers the steps, opens the levels that the stars allow, and replays the steps already earned.
    /// The structures must have been restored.
    static void Init();

    static int GetCurrentLevel();
    static int GetCurrentMaxLevel();
    static int GetLevelByMap(const std::string& mapId);
    /// The last level that the map's stars reach, which the map's level follows at the end of a purchase.
    static const UpgradeLevel& HighestEarnedLevel(BaseMap& map);

    /// Moves the level on for as long as its current step is passed.
    static void CheckLevel(UpgradeLevel& level);

    /// Moves the level to its next step, and opens what that step names.
    static void UpStep(UpgradeLevel& level);

    /// Brings the map's level up to its stars.
    static void UpdateCurrentLevel(BaseMap& map);

    static void OnStructureLevelUp(const StructureUpgrades::ProductionStructure& structure);

    /// The highest level of the structure that the steps reached allow to buy; 0 when none does.
    static int GetStructureMaxLevel(const StructureUpgrades::ProductionStructure& structure);

    /// The money that reaching this level offers.
    static double GetLevelReward(const UpgradeLevel& level);
};

} // namespace Root::Progress
