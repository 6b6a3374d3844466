/*
 * Enters its parking place with the scene's ParkingController on start, which makes it bookable,
 * has the money producer pay out the configured amount on request, and marks the car and passenger
 * points.
 */
#include "Root/Parking/ParkingLineController.h"

#include "Engine/Scene/Marks.h"
#include "Root/Parking/ParkingController.h"
#include "Root/Production/MoneyProducerController.h"

namespace Root::Parking {

void ParkingLineController::Start() {
    ParkingController::Instance().RegisterParkLine(*this);
}

void ParkingLineController::GenerateMoney() {
    moneyProducer->Produce(moneyGenerationCount);
}

void ParkingLineController::DrawMarks(Marks& marks) const {
    if (!drawPoint)
        return;
    marks.Sphere(carPosition->Position(), 0.4f, Colors::Red);
    marks.Sphere(passengersGenerationPoint->Position(), 0.25f, Colors::Green);
}

} // namespace Root::Parking
