/*
 * The overview and the game's main UI and camera are switched together, one side on and the other
 * off.
 */
#include "Root/MapSelect/MapSelectController.h"

#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::MapSelect {

using TarvexSdk::Metrics::MetricsManager;

void MapSelectController::Show() {
    SetShown(true);
    // The tiles are refreshed at each opening, since maps may have been unlocked or visited since
    // the last.
    for (const auto& item : mapItems)
        item->UpdateState();
    MetricsManager::AddEvent("OpenMapSelect");
}

void MapSelectController::Hide() {
    MetricsManager::AddEvent("CloseMapSelect");
    SetShown(false);
}

void MapSelectController::SetShown(bool shown) {
    root->SetActive(shown);
    mainUi->SetActive(!shown);
    mainCamera->GetObject().SetActive(!shown);
}

} // namespace Root::MapSelect
