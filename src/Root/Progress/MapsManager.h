#pragma once

#include "Root/Prelude.h"
#include "Root/Progress/BaseMap.h"

namespace Root::Progress {

/// The game's maps: which one is played, which have been visited, and which are open.
class MapsManager {
public:
    static constexpr const char* DefaultMap = "inception";
    static constexpr const char* LoaderScene = "LoaderScene";

    static const std::vector<BaseMap*>& AllMaps();

    /// The first map until Init has read the save.
    static BaseMap& CurrentMap();

    /// None when no map has that id.
    static BaseMap* FindMap(std::string_view id);

    /// Raised with the id of a map that has just been unlocked in play.
    static Event<const std::string&>& OpenMapEvent();

    /// Restores the current map and the visits, and links every record to its map.
    static void Init();

    /// Unlocks, without an event, the maps whose opening level had been reached before this start.
    static void InitOpenMaps();

    /// Makes `map` the current one, saves that, and loads its scene or the loader scene.
    static void ChangeMap(BaseMap& map, bool withLoader);

    /// Unlocks the maps that this level of the current map opens.
    static void OnLevelUpEvent(int newLevel);
};

} // namespace Root::Progress
