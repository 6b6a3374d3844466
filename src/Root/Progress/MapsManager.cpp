/*
 * Owns the maps, points at the current one, and keeps that choice and the visits in the saved
 * progress. Unlocking is not written here but worked out from levels: InitOpenMaps does it at the
 * start, and OnLevelUpEvent during play. Init must come first, because it links the records to
 * their maps.
 */
#include "Root/Progress/MapsManager.h"

#include "Root/Progress/FirstMap.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/SecondMap.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Progress {
namespace {

using TarvexSdk::Metrics::MetricsManager;
using TarvexSdk::Progress::ProgressManager;

constexpr std::string_view CurrentMapKey = "x_current_map";

struct State {
    State() {
        first.IsUnlocked = true;
        second.OpenOnMapId = first.Id();
        // The last level of the first map, which takes 99 stars.
        second.OpenOnMapLevel = 8;
    }

    FirstMap first;
    SecondMap second;
    // Points at members of this same State, so it must stay where it was built.
    std::vector<BaseMap*> all{&first, &second};
    BaseMap* current = &first;
    Event<const std::string&> openMap;
};

std::string VisitedKey(const BaseMap& map) {
    return fmt::format("x_map_{}_visited", map.Id());
}

// LevelsManager reads the stars through level.Map, so this has to happen before its Init.
void LinkRecords(BaseMap& map) {
    for (auto& structure : map.Structures())
        structure.Map = &map;
    for (UpgradeLevel& level : map.Levels())
        level.Map = &map;
}

} // namespace

const std::vector<BaseMap*>& MapsManager::AllMaps() {
    return Slot<State>().all;
}

BaseMap& MapsManager::CurrentMap() {
    return *Slot<State>().current;
}

BaseMap* MapsManager::FindMap(std::string_view id) {
    const auto map = std::ranges::find(AllMaps(), id, &BaseMap::Id);
    return map == AllMaps().end() ? nullptr : *map;
}

Event<const std::string&>& MapsManager::OpenMapEvent() {
    return Slot<State>().openMap;
}

void MapsManager::Init() {
    BaseMap* stored = FindMap(ProgressManager::GetString(CurrentMapKey, DefaultMap));
    // A saved id that matches no map falls back to the first one.
    Slot<State>().current = stored ? stored : AllMaps().front();
    for (BaseMap* map : AllMaps()) {
        LinkRecords(*map);
        map->IsVisited = ProgressManager::GetInt(VisitedKey(*map)) == 1;
    }
    LevelsManager::LevelUpEvent().AddDetached(OnLevelUpEvent);
}

// Needs the levels recorded by LevelsManager::Init; without them the lookup throws.
void MapsManager::InitOpenMaps() {
    for (BaseMap* map : AllMaps())
        if (!map->IsUnlocked && !map->OpenOnMapId.empty())
            map->IsUnlocked = LevelsManager::GetLevelByMap(map->OpenOnMapId) >= map->OpenOnMapLevel;
}

void MapsManager::ChangeMap(BaseMap& map, bool withLoader) {
    Slot<State>().current = &map;
    map.IsVisited = true;
    ProgressManager::SetString(CurrentMapKey, map.Id());
    ProgressManager::SetInt(VisitedKey(map), 1);
    // Saved before the scene load is requested, so the choice is stored by then.
    ProgressManager::Save();

    const std::string scene = withLoader ? LoaderScene : map.SceneName();
    Log::Info("Load scene: " + scene);
    Scenes::Load(scene);
    MetricsManager::AddEvent("ChangeMap", map.Id());
}

void MapsManager::OnLevelUpEvent(int newLevel) {
    for (BaseMap* map : AllMaps()) {
        // A jump over several levels still unlocks: a map that opens at 7 passes when the new
        // level is 8. Maps already open are skipped, so the event isn't raised for them again.
        if (map->IsUnlocked || map->OpenOnMapId != CurrentMap().Id() || map->OpenOnMapLevel > newLevel)
            continue;
        map->IsUnlocked = true;
        OpenMapEvent().Raise(map->Id());
    }
}

} // namespace Root::Progress
