/*
 * Keeps the shared event and the counter behind the static accessors, so that all callers work on
 * the same pair.
 */
#include "Root/Car/CarRoutesManager.h"

namespace Root::Car {
namespace {

struct CarRoutesState {
    Event<> onChanged;
    // Goes up by one with each CountStuckCar, and nothing here lowers it.
    int stuckCars = 0;
};

} // namespace

Event<>& CarRoutesManager::OnCarRoutesChangedEvent() {
    return Slot<CarRoutesState>().onChanged;
}

void CarRoutesManager::OnCarRoutesChanged() {
    OnCarRoutesChangedEvent().Raise();
}

int CarRoutesManager::StuckCarCount() {
    return Slot<CarRoutesState>().stuckCars;
}

void CarRoutesManager::CountStuckCar() {
    ++Slot<CarRoutesState>().stuckCars;
}

} // namespace Root::Car
