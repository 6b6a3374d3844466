/*
 * Shows the state of a map and turns a short press into a choice: the current map closes the
 * overview, another one is changed to. The press time is kept only for an unlocked map, so a
 * release on a locked one does nothing.
 */
#include "Root/MapSelect/MapItemController.h"

#include "Root/MapSelect/MapSelectController.h"
#include "Root/Progress/MapsManager.h"

namespace Root::MapSelect {

using Progress::MapsManager;

namespace {
/// A longer press drags the overview.
constexpr auto LongestTap = 200ms;
} // namespace

void MapItemController::UpdateState() {
    const bool isUnlocked = Map().IsUnlocked;
    lockIndicator->SetActive(!isUnlocked);
    youHereIndicator->SetActive(IsCurrent());
    newIndicator->SetActive(isUnlocked && !Map().IsVisited);
    openImage->SetActive(isUnlocked);
    closeImage->SetActive(!isUnlocked);
}

void MapItemController::OnPointerDown(const PointerEvent&) {
    if (Map().IsUnlocked)
        _lastClickTime = Clock::UtcNow();
}

void MapItemController::OnPointerUp(const PointerEvent&) {
    // Taking the time out clears it, so one press serves one release at most. A press of 150 ms is
    // a tap; one of 200 ms is not.
    const auto pressTime = std::exchange(_lastClickTime, std::nullopt);
    if (!pressTime || Clock::UtcNow() - *pressTime >= LongestTap)
        return;
    if (IsCurrent())
        MapSelectController::Instance().Hide();
    else
        MapsManager::ChangeMap(Map(), true);
}

// The map is looked up once and its address kept, so it must stay in place while the tile is used.
// `IsCurrent` compares addresses too, not ids.
Progress::BaseMap& MapItemController::Map() {
    if (!_map)
        _map = MapsManager::FindMap(mapId);
    if (!_map)
        throw InvalidOperationError(fmt::format("There is no map {}", mapId));
    return *_map;
}

bool MapItemController::IsCurrent() {
    return &Map() == &MapsManager::CurrentMap();
}

} // namespace Root::MapSelect
