/*
 * Asks for a rating at two kinds of moment: when a listed structure reaches level 1, and forty
 * seconds after the second map's highest level is reached. Start subscribes to both events. The
 * first calls the rating service directly, the second shows a pop-up that leaves the choice to the
 * player.
 */
#include "Root/RateUs/RateUsController.h"

#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/MapsManager.h"
#include "Root/RateUs/LastRateUsUIController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"

namespace Root::RateUs {

using Progress::LevelsManager;

namespace {

Task<> ShowLastPopUpLater() {
    co_await Delay(40s);
    // Looked up after the wait, since a pop-up found before it could be gone by now.
    if (auto* popUp = LastRateUsUIController::Find())
        popUp->Show();
}

} // namespace

void RateUsController::Start() {
    Log::Info("RateUs activated");
    StructureUpgrades::ProductionStructuresManager::ChangeStructureLevelEvent().Add(
        this, &RateUsController::OnProductionStructureChangeLevel);
    LevelsManager::LevelUpEvent().Add(this, &RateUsController::OnLevelUp);
}

void RateUsController::OnProductionStructureChangeLevel(
    const StructureUpgrades::ProductionStructure& structure) {
    if (structure.CurrentLevel == 1 && std::ranges::count(_rateUsStructures, structure.Id) > 0)
        RateUsMoment();
}

void RateUsController::OnLevelUp(int newLevel) {
    // The wait goes on when the player changes maps meanwhile.
    if (newLevel == LevelsManager::GetCurrentMaxLevel() &&
        Progress::MapsManager::CurrentMap().Id() == "second_map")
        RunDetached(ShowLastPopUpLater());
}

void RateUsController::RateUsMoment() {
    Run(TarvexSdk::Rating::RateUsManager::RateUs());
}

} // namespace Root::RateUs
