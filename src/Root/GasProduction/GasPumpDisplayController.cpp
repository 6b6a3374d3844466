/*
 * Finds the fuel task of its pump each frame, compares the amount filled with that of the frame
 * before to tell whether fuel flows, and swaps figure meshes when the number changes.
 */
#include "Root/GasProduction/GasPumpDisplayController.h"

#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"

namespace Root::GasProduction {

namespace {

constexpr int MostTenths = 999;
constexpr double BlinkSeconds = 0.6;

} // namespace

void GasPumpDisplayController::Update() {
    const auto* task = PumpTask();
    // Another task starts again from zero. Only the addresses are compared; nothing is read
    // through the old pointer.
    if (task != std::exchange(_task, task))
        _lastFilled = 0;
    _isFlowing = task && task->AlreadyFilledAmount > _lastFilled;
    if (task) {
        _lastFilled = task->AlreadyFilledAmount;
        const float filled = std::min(task->AlreadyFilledAmount, task->FuelAmount);
        // A hair over, so that a full 10 never reads as 9.9.
        Show(std::min(int(std::floor(filled * 10 + 0.001f)), MostTenths));
    }
    // Lit for the first 0.4 of each 0.6 seconds.
    flowSign->SetActive(_isFlowing && std::fmod(Clock::Time(), BlinkSeconds) < BlinkSeconds * 2 / 3);
}

const Npc::CustomerCar::Tasks::CarFuelTask* GasPumpDisplayController::PumpTask() const {
    for (const auto& task : GasPumpManagementController::Instance().ActiveTasks())
        if (task->GasPumpController == pump.Get())
            return task.get();
    return nullptr;
}

void GasPumpDisplayController::Show(int tenths) {
    if (std::exchange(_shownTenths, tenths) == tenths)
        return;
    // 75 splits into 0, 7 and 5 and reads 7.5 with the tens dark; 123 reads 12.3.
    const int places[] = {tenths / 100, tenths / 10 % 10, tenths % 10};
    for (std::size_t place = 0; place < figures.size() && place < std::size(places); ++place) {
        figures[place]->mesh = digits.at(std::size_t(places[place]));
        figures[place]->SetEnabled(place > 0 || places[0] > 0);
    }
}

} // namespace Root::GasProduction
