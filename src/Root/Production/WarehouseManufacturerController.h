#pragma once

#include "Root/Production/Producer.h"

namespace Root::Production {

/// Keeps its producer stocked, and hands the items to the player or the workers who stand in its trigger.
class WarehouseManufacturerController : public Component {
public:
    Ref<Producer> producer;
    std::string productType;
    float delayBetweenProduce = 1;
    float delayBetweenTake = 0.1f;

    /// How many more items it may hand out; none for no limit.
    void SetMaxCountToProduce(std::optional<int> count) { _maxCountToProduce = count; }

private:
    void Update() override;
    void OnTriggerStay(Collider& other) override;

    Timer _leftTimeFromProduce;
    Timer _leftTimeFromTake;
    std::optional<int> _maxCountToProduce;
};

} // namespace Root::Production
