#pragma once

#include "Root/KitchenProduction/DeliveryTableController.h"
#include "Root/KitchenProduction/GrillController.h"
#include "Root/KitchenProduction/HotDogsBoxingTableController.h"

namespace Root::KitchenProduction {

/// Tells workers what the kitchen is made of.
class KitchenController : public Component {
public:
    std::vector<Ref<GrillController>> grills;
    Ref<HotDogsBoxingTableController> boxingTableController;
    Ref<DeliveryTableController> deliveryTableController;
    /// The holders that take hot dogs from the grills.
    std::vector<Ref<Production::Producer>> hotDogsTargets;
};

} // namespace Root::KitchenProduction
