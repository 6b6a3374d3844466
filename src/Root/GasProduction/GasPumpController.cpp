/*
 * Registers a pump with the management at the start, keeps its no-fuel sign in step with the
 * station's tank, and answers which holder has a given fuel.
 */
#include "Root/GasProduction/GasPumpController.h"

#include "Engine/Scene/Marks.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/UI/SceneUI/SceneUIController.h"

namespace Root::GasProduction {

void GasPumpController::Start() {
    GasPumpManagementController::Instance().RegisterGasPump(*this);
    _noFuelIndicator =
        UI::SceneUI::SceneUIController::Instance().CreateNoFuelIndicator(*noFuelIndicatorPosition);
    _noFuelIndicator->SetActive(false);
}

void GasPumpController::Update() {
    // The tank is shared, so the signs of all active pumps go on and off with it.
    _noFuelIndicator->SetActive(GasWarehouseManagerController::Instance().IsEmpty());
}

Ref<GasPumpHolderController> GasPumpController::HolderOf(CarFuelType fuelType) const {
    return FirstWhere(nozzleHolders,
                      [&](const auto& holder) { return holder->nozzle->fuelType == fuelType; });
}

void GasPumpController::CompleteFuel(float multiplier) {
    // The payment before the multiplier: 1.5 makes it 45.
    constexpr float Price = 30;
    moneyProducer->Produce(Price * multiplier);
}

void GasPumpController::DrawMarks(Marks& marks) const {
    if (drawPoint)
        marks.Sphere(carPosition->Position(), 0.3f, Colors::Green);
}

} // namespace Root::GasProduction
