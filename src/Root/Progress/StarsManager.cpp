/*
 * Holds a star count for each map in memory, filled from the save when the state is built.
 * AddStars changes the number, saves it and then raises the event, so a listener that asks for the
 * count gets the new one.
 */
#include "Root/Progress/StarsManager.h"

#include "Root/Helpers/SaturatingSum.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Progress {
namespace {

using TarvexSdk::Progress::ProgressManager;

std::string KeyOf(const std::string& mapId) {
    return "x_stars_count_" + mapId;
}

int ReadStars(const std::string& mapId) {
    // Saves from before the second map have one count, without the map's id.
    const bool isOldSave = mapId == MapsManager::DefaultMap && !ProgressManager::HasKey(KeyOf(mapId));
    return std::max(0, ProgressManager::GetInt(isOldSave ? "x_stars_count" : KeyOf(mapId)));
}

struct State {
    State() {
        for (const BaseMap* map : MapsManager::AllMaps())
            StarsCountByMap[map->Id()] = ReadStars(map->Id());
    }

    std::map<std::string, int> StarsCountByMap;
    Event<> starsCountChange;
};

} // namespace

Event<>& StarsManager::StarsCountChangeEvent() {
    return Slot<State>().starsCountChange;
}

int StarsManager::GetStarsCountByMap(const std::string& mapId) {
    return Slot<State>().StarsCountByMap.at(mapId);
}

void StarsManager::AddStars(int newStars, const std::string& mapId) {
    // An id that AllMaps did not list makes at() throw, so no stray entry appears.
    int& stars = Slot<State>().StarsCountByMap.at(mapId);
    stars = std::max(0, Helpers::SaturatingSum(stars, newStars));
    // Once this key exists, ReadStars no longer falls back to the old count without an id.
    ProgressManager::SetInt(KeyOf(mapId), stars);
    ProgressManager::Save();
    StarsCountChangeEvent().Raise();
}

} // namespace Root::Progress
