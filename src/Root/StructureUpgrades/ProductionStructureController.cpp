/*
 * Binds a station to its structure's record on the current map and hands the row of the current
 * level to the derived class, first at the start and then after each level change of that record.
 */
#include "Root/StructureUpgrades/ProductionStructureController.h"

#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"

namespace Root::StructureUpgrades {

void ProductionStructureController::HandleUpgrade() {
    if (!_structure || _structure->CurrentLevel <= 0)
        return;
    const ProductionStructureUpgrade* row = _structure->CurrentLevelUpgrade();
    if (!row)
        throw InvalidOperationError(
            fmt::format("Production Structure <{}> have level {}, but upgrade is missing", structureId,
                        _structure->CurrentLevel));
    _currentUpgrade = row;
    OnHandleUpgrade(*row);
}

void ProductionStructureController::Start() {
    _structure = &ProductionStructuresManager::GetProductionStructure(structureId,
                                                                      Progress::MapsManager::CurrentMap());
    HandleUpgrade();
    // The event carries whichever structure has changed, so the address of the record tells
    // whether it is this one.
    ProductionStructuresManager::ChangeStructureLevelEvent().Add(this, [this](const auto& changed) {
        if (&changed == _structure)
            HandleUpgrade();
    });
    OnStart();
}

} // namespace Root::StructureUpgrades
