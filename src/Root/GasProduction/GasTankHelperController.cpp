/*
 * On each frame shows at most one floor mark: the tanker's while its nozzle is not busy and a
 * bought tank is empty, the tank's while the nozzle is busy elsewhere.
 */
#include "Root/GasProduction/GasTankHelperController.h"

#include "Root/GasProduction/GasWarehouseManagerController.h"

namespace Root::GasProduction {

void GasTankHelperController::Update() {
    const auto& warehouse = GasWarehouseManagerController::Instance();
    const bool isNozzleOut = nozzleController->IsBusy;
    gasTankerCarPoint->GetObject().SetActive(!isNozzleOut && warehouse.IsEmpty() &&
                                             warehouse.MaxGasCount() > 0);
    gasTankPoint->GetObject().SetActive(isNozzleOut && !gasTank->IsBusy());
}

} // namespace Root::GasProduction
