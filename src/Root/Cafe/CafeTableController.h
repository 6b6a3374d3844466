#pragma once

#include "Root/Cafe/CafeTableSeatPlaceController.h"
#include "Root/StructureUpgrades/ProductionStructureController.h"

namespace Root::Production {
class Producer;
}

namespace Root::Cafe {

/// Once all its seats are taken, eats a hot dog every `Speed` seconds, and then has leftovers to be cleared.
class CafeTableController : public StructureUpgrades::ProductionStructureController {
public:
    using Seats = std::vector<Ref<CafeTableSeatPlaceController>>;

    Seats seats;
    Ref<Production::Producer> foodProducer;
    Ref<Production::Producer> trashProducer;
    Ref<CafeZoneController> cafeZone;

    /// When the last meal ended.
    UtcTime DirtyTime() const { return _dirtyTime; }
    /// The first active seat in that state, or none.
    Ref<CafeTableSeatPlaceController> FirstSeat(CafeTableSeatPlaceStatus status) const;

private:
    void OnStart() override;
    void Update() override;

    void Eat(float seconds);
    void EndMeal(const Seats& diners);

    UtcTime _dirtyTime = UtcTime::min();
    Timer _timeLeft;
    float _timeLeftFromLastEat = 0;
    int _eatHotDogsCount = 0;
};

} // namespace Root::Cafe
