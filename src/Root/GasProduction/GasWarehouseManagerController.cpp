/*
 * Reads the tank's capacity and filling speed from the current level of a structure, which Start
 * looks up for the current map. Before Start, or while there is no current level, both are 0.
 */
#include "Root/GasProduction/GasWarehouseManagerController.h"

#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"

namespace Root::GasProduction {

void GasWarehouseManagerController::Start() {
    _gasWarehouseStructure = &StructureUpgrades::ProductionStructuresManager::GetProductionStructure(
        gasWarehouseId, Progress::MapsManager::CurrentMap());
}

const StructureUpgrades::ProductionStructureUpgrade* GasWarehouseManagerController::Level() const {
    return _gasWarehouseStructure ? _gasWarehouseStructure->CurrentLevelUpgrade() : nullptr;
}

float GasWarehouseManagerController::MaxGasCount() const {
    return Level() ? float(Level()->Capacity) : 0;
}

float GasWarehouseManagerController::GasAddSpeedPerSecond() const {
    return Level() ? Level()->Speed : 0;
}

int GasWarehouseManagerController::GetGasWarehouseLevel() const {
    return _gasWarehouseStructure ? _gasWarehouseStructure->CurrentLevel : 0;
}

bool GasWarehouseManagerController::TrySpendGas(float count) {
    // Looks only at the state before spending: with 0.1 left, a request for 0.3 succeeds and
    // leaves -0.2.
    if (IsEmpty())
        return false;
    GasCount -= count;
    return true;
}

} // namespace Root::GasProduction
