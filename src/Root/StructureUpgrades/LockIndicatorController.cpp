/*
 * Labels a lock with the number of the level that opens its structure and, when
 * lookAfterStructureId is set, schedules one camera view of it after that other structure is
 * bought.
 */
#include "Root/StructureUpgrades/LockIndicatorController.h"

#include "Engine/Graphics/WorldText.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"

namespace Root::StructureUpgrades {
namespace {

// Returns the first level with a link that opens the structure. A structure without one throws, so
// Init fails instead of showing a wrong number.
int OpeningLevelOf(const std::string& structureId) {
    for (const Progress::UpgradeLevel& level : Progress::MapsManager::CurrentMap().Levels())
        if (level.HasLink([&](const auto& link) { return link.Opens(structureId); }))
            return level.Number;
    throw InvalidOperationError(fmt::format("Structure <{}> is not opened by any level", structureId));
}

} // namespace

void LockIndicatorController::Init(const std::string& productionStructureId) {
    levelText->text = std::to_string(OpeningLevelOf(productionStructureId));
    if (lookAfterStructureId.empty())
        return;
    ProductionStructuresManager::ChangeStructureLevelEvent().Add(
        this, [this](const ProductionStructure& bought) {
            // Level 1 is the purchase itself; later upgrades of the same structure are ignored.
            if (bought.Id != lookAfterStructureId || bought.CurrentLevel != 1)
                return;
            Camera::CameraScheduler::ScheduleView(GetObject(), Seconds(lookDuration));
            // Without this, another report of level 1 would move the camera again.
            ProductionStructuresManager::ChangeStructureLevelEvent().Remove(this);
        });
}

} // namespace Root::StructureUpgrades
