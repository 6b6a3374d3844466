#pragma once

#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::StructureUpgrades {
struct ProductionStructure;
struct ProductionStructureUpgrade;
} // namespace Root::StructureUpgrades

namespace Root::GasProduction {

/// The fuel in the station's tank. It is not saved: every visit begins with an empty tank.
class GasWarehouseManagerController : public TarvexSdk::SceneSingleton<GasWarehouseManagerController> {
public:
    std::string gasWarehouseId = "gas-tank-1";
    /// A little below 0 after the frame in which the tank runs dry.
    float GasCount = 0;

    /// These two are 0 until the tank is bought.
    float MaxGasCount() const;
    float GasAddSpeedPerSecond() const;
    int GetGasWarehouseLevel() const;
    bool IsEmpty() const { return GasCount <= 0; }
    bool IsFull() const { return MaxGasCount() - GasCount < 0.01f; }

    /// What does not fit is lost.
    void AddGas(float count) { GasCount = std::min(GasCount + count, MaxGasCount()); }
    /// False only when the tank is empty.
    bool TrySpendGas(float count);

private:
    void Start() override;

    const StructureUpgrades::ProductionStructureUpgrade* Level() const;

    const StructureUpgrades::ProductionStructure* _gasWarehouseStructure = nullptr;
};

} // namespace Root::GasProduction
