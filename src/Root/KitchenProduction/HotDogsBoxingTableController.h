#pragma once

#include "Root/StructureUpgrades/ProductionStructureController.h"

namespace Root::Production {
class InteractionPointController;
class Producer;
} // namespace Root::Production

namespace Root::KitchenProduction {

class HotDogsBucketController;

/// While it is manned, packs a hot dog every `Speed` seconds, and puts each full box aside.
class HotDogsBoxingTableController : public StructureUpgrades::ProductionStructureController {
public:
    Ref<Production::Producer> hotDogsProducer;
    Ref<Production::Producer> boxesProducer;
    Ref<Production::InteractionPointController> interactionPoint;
    Ref<SceneObject> boxGenerationPoint;
    /// Carries a `HotDogsBucketController`.
    Template boxTemplate;

    /// The box that is being filled, or none.
    const Ref<HotDogsBucketController>& Bucket() const { return _bucketController; }
    void HandleHotDog();
    /// The box stays on the table while there is no room for it.
    void MoveBucket();

private:
    void OnHandleUpgrade(const StructureUpgrades::ProductionStructureUpgrade& row) override;
    void Update() override;

    Ref<HotDogsBucketController> _bucketController;
    Timer _timeLeft;
};

} // namespace Root::KitchenProduction
