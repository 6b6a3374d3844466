/*
 * Drives a table through its meal: while all seats in use are busy, food is eaten piece by piece,
 * then the diners are told that they are done and trash is left. Once the trash is gone, dirty
 * seats become free again. `_eatHotDogsCount` links the two halves, as it counts what `Eat`
 * removes and sets how much trash `EndMeal` makes.
 */
#include "Root/Cafe/CafeTableController.h"

#include "Root/Cafe/CafeZoneController.h"
#include "Root/Production/Producer.h"

namespace Root::Cafe {

using enum CafeTableSeatPlaceStatus;

void CafeTableController::OnStart() {
    cafeZone->RegisterTable(*this);
}

Ref<CafeTableSeatPlaceController> CafeTableController::FirstSeat(CafeTableSeatPlaceStatus status) const {
    return FirstWhere(
        seats, [&](const auto& seat) { return seat->IsActiveAndEnabled() && seat->Status() == status; });
}

void CafeTableController::Update() {
    // Taken before `Tick`, so that `Eat` gets the whole time since the last tick: 0.29 s elapsed
    // plus a frame of 0.02 s gives 0.31.
    const float sinceLastTick = _timeLeft.Elapsed() + Clock::Delta();
    if (!CurrentUpgrade() || !_timeLeft.Tick(0.3f))
        return;
    const Seats inUse = Filtered(seats, [](const auto& seat) { return seat->IsActiveAndEnabled(); });
    const auto allAre = [&](CafeTableSeatPlaceStatus status) {
        return std::ranges::all_of(inUse, [&](const auto& seat) { return seat->Status() == status; });
    };

    if (allAre(Dirty) && trashProducer->IsEmpty())
        for (const auto& seat : inUse)
            seat->ChangeState(Free);
    if (!allAre(Busy))
        return;
    if (foodProducer->IsEmpty())
        EndMeal(inUse);
    else
        Eat(sinceLastTick);
}

void CafeTableController::Eat(float seconds) {
    _timeLeftFromLastEat += seconds;
    // `Speed` is the seconds for one hot dog, so a larger value means slower eating. At 1 s with
    // ticks of 0.31 s, the fourth tick reaches 1.24 and eats one.
    if (_timeLeftFromLastEat <= CurrentUpgrade()->Speed)
        return;
    _timeLeftFromLastEat = 0;
    ++_eatHotDogsCount;
    // `Update` comes here only when the food producer is not empty, which `front` relies on.
    foodProducer->FreeObjects(1).front()->Destroy();
}

void CafeTableController::EndMeal(const Seats& diners) {
    for (const auto& seat : diners)
        seat->CurrentCustomerTask()->IsCompletedEat = true;
    // The count is zeroed as it is read, so another call for the same meal adds no trash. After 5
    // hot dogs with room for 3, 3 pieces are made and the rest is forgotten.
    trashProducer->Produce(std::min(std::exchange(_eatHotDogsCount, 0), trashProducer->GetFreeSpace()));
    _dirtyTime = Clock::UtcNow();
}

} // namespace Root::Cafe
