#pragma once

#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/Production/MoneyProducerController.h"

namespace Root::GasProduction {

/// One pump. It takes cars from the moment that it is first active.
class GasPumpController : public Component {
public:
    /// Of the free pumps, the one with the lowest number gets the next car.
    int number = 0;
    /// Where, and turned how, a car stops.
    Ref<SceneObject> carPosition;
    Ref<Production::MoneyProducerController> moneyProducer;
    Ref<SceneObject> noFuelIndicatorPosition;
    bool drawPoint = true;
    std::vector<Ref<GasPumpHolderController>> nozzleHolders;

    /// The first holder whose nozzle gives that fuel, or none.
    Ref<GasPumpHolderController> HolderOf(CarFuelType fuelType) const;
    /// Lays a car's payment on the pile.
    void CompleteFuel(float multiplier);

private:
    void Start() override;
    void Update() override;
    void DrawMarks(Engine::Marks& marks) const override;

    Ref<SceneObject> _noFuelIndicator;
};

} // namespace Root::GasProduction
