/*
 * Turns a command's text or a length of time into a `Goal`, whose functions the autopilot asks
 * again and again. They keep ids and not structures, and look these up each time, because the
 * current map may change during play. Wrong names and levels are refused while the goal is made,
 * before play begins.
 */
#include "drive/Autopilot/Goal.h"

#include "Engine/Core/Strings.h"
#include "Root/Progress/BaseMap.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"

namespace Drive {

using namespace Root::Progress;
using Root::StructureUpgrades::ProductionStructure;

namespace {

const ProductionStructure* FindStructure(BaseMap& map, const std::string& id) {
    const auto found = std::ranges::find(map.Structures(), id, &ProductionStructure::Id);
    return found == map.Structures().end() ? nullptr : &*found;
}

/// Asked anew each time, since the current map is not known before the save has been read.
BaseMap& MapWith(const std::string& structureId) {
    // The current map goes first, so an id found on several maps means the one being played.
    if (FindStructure(MapsManager::CurrentMap(), structureId))
        return MapsManager::CurrentMap();
    for (BaseMap* map : MapsManager::AllMaps())
        if (FindStructure(*map, structureId))
            return *map;
    throw CommandError("no map has such a structure");
}

Goal OwnStructure(const std::string& id) {
    // Called only for its throw on an unknown id.
    MapWith(id);
    return {[id] { return FindStructure(MapWith(id), id)->CurrentLevel > 0; },
            [id] { return MapWith(id).Id(); }, true};
}

Goal ReachLevel(const std::string& mapId, std::string_view number) {
    BaseMap* map = MapsManager::FindMap(mapId);
    if (!map)
        throw CommandError("there is no such map");
    // Text that is no number becomes 0 and fails the range check: a map with three levels takes 1
    // to 3.
    const int level = Engine::ParseNumber<int>(number).value_or(0);
    if (level < 1 || level > std::ssize(map->Levels()))
        throw CommandError("the map has no such level");
    const auto isMet = [mapId, level] {
        return MapsManager::CurrentMap().Id() == mapId && LevelsManager::GetLevelByMap(mapId) >= level;
    };
    return {isMet, [mapId] { return mapId; }, true};
}

} // namespace

Goal Goal::Reach(const std::string& text) {
    const std::size_t colon = text.find(':');
    return colon == text.npos ? OwnStructure(text)
                              : ReachLevel(text.substr(0, colon), text.substr(colon + 1));
}

Goal Goal::PlayFor(const Driver& driver, double seconds) {
    // Half a frame less absorbs rounding in the clock. For 10 seconds at 0.02 a frame the end is
    // 9.99: 9.98 is too early, and 10 is met even if the sum falls a little short.
    const double end = driver.Elapsed() + seconds - driver.FrameSeconds() / 2;
    return {[&driver, end] { return driver.Elapsed() > end; }, [] { return MapsManager::CurrentMap().Id(); }};
}

} // namespace Drive
