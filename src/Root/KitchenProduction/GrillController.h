#pragma once

#include "Root/Production/Producer.h"
#include "Root/StructureUpgrades/ProductionStructureController.h"

namespace Root::KitchenProduction {

/// Makes a hot dog every `Speed` seconds, until it holds its level's capacity.
class GrillController : public StructureUpgrades::ProductionStructureController {
public:
    Ref<Production::Producer> producer;

private:
    void OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& row) override {
        producer->SetCapacity(row.Capacity);
    }

    void Update() override {
        if (CurrentUpgrade() && !producer->IsFull() && _leftTimeFromProduce.Tick(CurrentUpgrade()->Speed))
            producer->Produce(1);
    }

    Timer _leftTimeFromProduce;
};

} // namespace Root::KitchenProduction
