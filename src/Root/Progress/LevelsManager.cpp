/*
 * Tracks two kinds of progress: a map's level follows its stars, while each opened level walks
 * through its own steps as their requirements are met. Init derives both and fills the shared
 * State. After that a purchase comes in through OnStructureLevelUp, which first advances the
 * levels that require the structure and then raises the map's level. CheckLevel and UpStep call
 * each other until a step is not passed or the steps run out.
 */
#include "Root/Progress/LevelsManager.h"

#include "Root/Camera/CameraScheduler.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Progress/StarsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/UI/LevelUpUIController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::Progress {
namespace {

using StructureUpgrades::ProductionStructure;
using StructureUpgrades::ProductionStructuresManager;
using TarvexSdk::Metrics::MetricsManager;

struct State {
    std::map<std::string, LevelsManager::LevelStateByMap> LevelStatesByMap;
    Event<int, int> levelStepUp;
    Event<int> levelUp;
    bool isInitialized = false;
};

// Throws std::out_of_range for a map that Init has not recorded yet.
LevelsManager::LevelStateByMap& StateOf(const std::string& mapId) {
    return Slot<State>().LevelStatesByMap.at(mapId);
}

bool HasStarsFor(const UpgradeLevel& level) {
    return StarsManager::GetStarsCountByMap(level.Map->Id()) >= level.StarsToOpen;
}

// Numbers start at 1, which leaves a CurrentStep of 0 to mean that the level is not open.
void NumberSteps(UpgradeLevel& level) {
    int number = 0;
    for (LevelStep& step : level.Steps) {
        step.Number = ++number;
        step.Level = &level;
    }
}

// Links that aren't required count as passed, so a step made only of Open entries holds nothing
// up. A higher structure level also satisfies a lower demand: a tank at level 2 passes a step that
// asks for level 1.
bool IsCurrentStepPassed(const UpgradeLevel& level) {
    return std::ranges::all_of(level.CurrentLinks(), [&](const LevelStepStructureReference& link) {
        return !link.RequiredToPass || ProductionStructuresManager::GetStructureLevel(
                                           link.StructureId, *level.Map) >= link.StructureLevel;
    });
}

bool Requires(const UpgradeLevel& level, const std::string& structureId) {
    return level.HasLink(
        [&](const auto& link) { return link.RequiredToPass && link.StructureId == structureId; });
}

void LookAtOpenedStructures(const UpgradeLevel& level) {
    for (const LevelStepStructureReference& link : level.CurrentLinks())
        if (link.LookAfterOpen && link.ShouldBeOpen)
            Camera::CameraScheduler::ScheduleViewOnStructure(link.StructureId, 1s);
}

void AnnounceLevel(const UpgradeLevel& level) {
    // The event carries no map id; MapsManager takes the number as a level of the current map.
    LevelsManager::LevelUpEvent().Raise(level.Number);
    if (auto* popUp = UI::LevelUpUIController::Find())
        popUp->Show(level.Number, LevelsManager::GetLevelReward(level));
    MetricsManager::AddEvent(fmt::format("level_up_{}_{}", level.Map->Id(), level.Number), "LevelUp",
                             std::to_string(level.Number));
}

} // namespace

Event<int, int>& LevelsManager::LevelStepUpEvent() {
    return Slot<State>().levelStepUp;
}

Event<int>& LevelsManager::LevelUpEvent() {
    return Slot<State>().levelUp;
}

void LevelsManager::Init() {
    for (BaseMap* map : MapsManager::AllMaps()) {
        for (UpgradeLevel& level : map->Levels()) {
            NumberSteps(level);
            // Setting the step directly raises no step event and skips OnBranchLevelUp, both of
            // which UpStep would bring.
            if (level.CurrentStep == 0 && HasStarsFor(level))
                level.CurrentStep = 1;
        }
        // Recorded before the steps are replayed, so a handler of the step event can already read
        // this map's level.
        Slot<State>().LevelStatesByMap[map->Id()] = {HighestEarnedLevel(*map).Number,
                                                     map->Levels().back().Number};
        for (UpgradeLevel& level : map->Levels())
            CheckLevel(level);
    }
    Slot<State>().isInitialized = true;
}

int LevelsManager::GetCurrentLevel() {
    return GetLevelByMap(MapsManager::CurrentMap().Id());
}

int LevelsManager::GetCurrentMaxLevel() {
    return StateOf(MapsManager::CurrentMap().Id()).MaxLevel;
}

int LevelsManager::GetLevelByMap(const std::string& mapId) {
    return StateOf(mapId).CurrentLevel;
}

// Relies on ascending thresholds. With 60 stars on the first map, level 5 (54) is the last match,
// as level 6 needs 66. The first level is returned when none matches.
const UpgradeLevel& LevelsManager::HighestEarnedLevel(BaseMap& map) {
    const UpgradeLevel* highest = &map.Levels().front();
    for (const UpgradeLevel& level : map.Levels())
        if (HasStarsFor(level))
            highest = &level;
    return *highest;
}

void LevelsManager::CheckLevel(UpgradeLevel& level) {
    if (level.CurrentStep == 0 ? HasStarsFor(level) : IsCurrentStepPassed(level))
        UpStep(level);
}

void LevelsManager::UpStep(UpgradeLevel& level) {
    // Ends the recursion: the last step stays current even after it is passed.
    if (level.CurrentStep >= std::ssize(level.Steps))
        return;
    ++level.CurrentStep;
    LevelStepUpEvent().Raise(level.Number, level.CurrentStep);
    ProductionStructuresManager::OnBranchLevelUp(level);
    // During the replay in Init the flag is still false, so the camera does not tour structures
    // opened long ago.
    if (Slot<State>().isInitialized)
        LookAtOpenedStructures(level);
    // The next step may be met already, and is then passed within the same call.
    CheckLevel(level);
}

void LevelsManager::UpdateCurrentLevel(BaseMap& map) {
    const UpgradeLevel& reached = HighestEarnedLevel(map);
    // Stored before the events go out, so handlers that ask for the level get the new one. Going
    // from 2 to 4 opens levels 3 and 4 but announces only 4.
    const int old = std::exchange(StateOf(map.Id()).CurrentLevel, reached.Number);
    if (reached.Number == old)
        return;
    // A new level that requires the structure just bought is open already, and must not skip its first step.
    for (UpgradeLevel& level : map.Levels())
        if (level.Number > old && level.Number <= reached.Number && level.CurrentStep == 0)
            UpStep(level);
    AnnounceLevel(reached);
}

void LevelsManager::OnStructureLevelUp(const ProductionStructure& structure) {
    for (UpgradeLevel& level : structure.Map->Levels())
        if (Requires(level, structure.Id))
            CheckLevel(level);
    // Runs even when no level requires the structure, since its stars may still be enough for a
    // new level.
    UpdateCurrentLevel(*structure.Map);
}

// An unopened level is at step 0 and adds nothing. For gas-tank-1 on the first map, step 3 of
// level 1 allows structure level 1, and step 5 allows level 2.
int LevelsManager::GetStructureMaxLevel(const ProductionStructure& structure) {
    int highest = 0;
    for (const UpgradeLevel& level : structure.Map->Levels())
        for (const LevelStep& step : level.Steps)
            for (const LevelStepStructureReference& link : step.LinkedStructures)
                if (step.Number <= level.CurrentStep && link.Opens(structure.Id))
                    highest = std::max(highest, link.StructureLevel);
    return highest;
}

double LevelsManager::GetLevelReward(const UpgradeLevel& level) {
    // Without a fixed reward the result is a third of the current ad money, so 450 gives 150, and
    // a later call may give another amount.
    return level.LevelReward.value_or(Economy::EconomyManager::GetCurrentAdMoneyCount() / 3);
}

} // namespace Root::Progress
