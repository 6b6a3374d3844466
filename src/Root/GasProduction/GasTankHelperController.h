#pragma once

#include "Root/GasProduction/GasTankController.h"
#include "Root/Production/InteractionPointController.h"

namespace Root::GasProduction {

/// Marks on the floor where to go next when the tank is to be filled.
class GasTankHelperController : public Component {
public:
    /// The tanker's nozzle.
    Ref<GasNozzleController> nozzleController;
    Ref<GasTankController> gasTank;
    Ref<Production::InteractionPointController> gasTankerCarPoint;
    Ref<Production::InteractionPointController> gasTankPoint;

private:
    void Update() override;
};

} // namespace Root::GasProduction
