#pragma once

#include "Root/Prelude.h"

namespace Root::Production {
class MoneyProducerController;
}

namespace Root::Parking {

/// One parking place. It is offered to cars from the first time that it is active.
class ParkingLineController : public Component {
public:
    Ref<SceneObject> carPosition;
    Ref<SceneObject> passengersGenerationPoint;
    Ref<Production::MoneyProducerController> moneyProducer;
    float moneyGenerationCount = 10;
    bool drawPoint = true;

    void GenerateMoney();

private:
    void Start() override;
    void DrawMarks(Marks& marks) const override;
};

} // namespace Root::Parking
