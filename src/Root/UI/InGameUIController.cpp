/*
 * Keeps the money label, the two warning badges and the main buttons in step with the game, and
 * sends each click on to the panel or manager behind it. Start fills each display from the current
 * state before it subscribes to the matching event, so the screen is right before anything
 * changes. The upgrades, daily missions and map buttons also pass through AwaitFeature, which
 * shows them at once or leaves a listener that shows them later.
 */
#include "Root/UI/InGameUIController.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/PriceFormatter.h"
#include "Root/GameInit/CompassManager.h"
#include "Root/MapSelect/MapSelectController.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/Statistic/DailyMissionsUIController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
#include "Root/UI/SettingsUIController.h"
#include "Root/UI/UiClick.h"
#include "Root/UI/UpgradesUIController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::UI {

using Economy::EconomyManager;
using Progress::MapsManager;
using Statistic::DailyMissionsManager;
using StructureUpgrades::ProductionStructure;
using StructureUpgrades::ProductionStructuresManager;
using TarvexSdk::Metrics::MetricsManager;

void InGameUIController::UpdateMoneyCount(double moneyCount) {
    moneyCountText->SetText(Economy::PriceFormatter::FormatPrice(moneyCount));
}

void InGameUIController::Start() {
    UpdateMoneyCount(EconomyManager::CurrentMoneyCount());
    EconomyManager::OnChangeMoneyCount().Add(this, &InGameUIController::UpdateMoneyCount);
    OnChangeHaveReadyAwards(DailyMissionsManager::HaveReadyAwards());
    DailyMissionsManager::AwardReadyEvent().Add(this, &InGameUIController::OnChangeHaveReadyAwards);
    OnChangeUnvisitedMap();
    MapsManager::OpenMapEvent().Add(this, &InGameUIController::OnChangeUnvisitedMap);

    BindButtons();
    AwaitFeature(*upgradesButton, "upgrades-room", [this] { OnUpgradesRoomBought(); });
    AwaitFeature(*dailyMissionsButton, "feature-daily-mission", [this] { OnDailyMissionFeatureOpen(); });
    AwaitFeature(*mapButton, "feature-map", [this] { OnMapFeatureOpen(); });
}

void InGameUIController::BindButtons() {
    compassButton->onClick.Add(this, &InGameUIController::OnCompassClick);
    upgradesButton->onClick.Add(this, &InGameUIController::OnUpgradesClick);
    settingsButton->onClick.Add(this, &InGameUIController::OnSettingsClick);
    dailyMissionsButton->onClick.Add(this, &InGameUIController::OnDailyMissionsClick);
    mapButton->onClick.Add(this, &InGameUIController::OnMapClick);
}

// Level 0 counts as closed. When a structure goes from 0 to 1, the listener calls `onOpen` and
// removes itself, so a later step from 1 to 2 does not call it again.
void InGameUIController::AwaitFeature(Button& button, std::string_view structureId,
                                      std::function<void()> onOpen) {
    // The listener below keeps this reference, not a copy, so the structure must stay in place for
    // as long as the listener is registered.
    const ProductionStructure& feature =
        ProductionStructuresManager::GetProductionStructure(structureId, MapsManager::CurrentMap());
    button.GetObject().SetActive(feature.CurrentLevel > 0);
    if (feature.CurrentLevel > 0)
        return;
    // The button owns the listener, so that each of the three can be removed by itself.
    ProductionStructuresManager::ChangeStructureLevelEvent().Add(
        &button, [&button, &feature, onOpen](const ProductionStructure& changed) {
            // The event reports changes of other structures too, so the ids are compared first.
            if (changed.Id != feature.Id || changed.CurrentLevel <= 0)
                return;
            onOpen();
            ProductionStructuresManager::ChangeStructureLevelEvent().Remove(&button);
        });
}

// Reached only when the level is gained while this listener waits. If the room was bought earlier,
// AwaitFeature shows the button itself, without the click sound.
void InGameUIController::OnUpgradesRoomBought() {
    PlayUiClick();
    upgradesButton->GetObject().SetActive(true);
}

// Looks through all the maps afresh instead of keeping a count. One map that is unlocked but not
// visited is enough to show the badge, and with no maps it stays hidden.
void InGameUIController::OnChangeUnvisitedMap() {
    mapWarning->SetActive(std::ranges::any_of(
        MapsManager::AllMaps(), [](const auto* map) { return map->IsUnlocked && !map->IsVisited; }));
}

void InGameUIController::OnCompassClick() {
    PlayUiClick();
    GameInit::CompassManager::ShowNextUpdates();
    MetricsManager::AddEvent("PressCompassButton");
}

void InGameUIController::OnUpgradesClick() {
    UpgradesUIController& panel = UpgradesUIController::Instance();
    PlayUiClick();
    // The button works as a toggle. Closing returns before the metrics event, so only openings are
    // counted.
    if (panel.IsOpen())
        return panel.Hide();
    MetricsManager::AddEvent("PressUpgradesButton");
    panel.Show(UnitsUpgrades::UnitsUpgradesManager::GetCurrentPlayerUpgrade());
}

void InGameUIController::OnSettingsClick() {
    PlayUiClick();
    MetricsManager::AddEvent("PressSettingsButton", "InGameUI");
    SettingsUIController::Instance().Show();
}

void InGameUIController::OnDailyMissionsClick() {
    PlayUiClick();
    MetricsManager::AddEvent("PressDailyMissionButton", "InGameUI");
    Statistic::DailyMissionsUIController::Instance().Show();
}

void InGameUIController::OnMapClick() {
    PlayUiClick();
    MapSelect::MapSelectController::Instance().Show();
}

} // namespace Root::UI
