#pragma once

#include "Engine/Core/RandomSequence.h"
#include "drive/Autopilot/Walker.h"

namespace Drive {

/// Plays badly, through touches alone: it walks into stations, bins and cars, and presses whatever it sees.
/// Its chance is its own, and follows from the driver's seed.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    void PlayFor(double seconds);

private:
    void Act();
    void VisitStation(Walker& walker);
    void RunAtCar(Walker& walker);
    void PressButton();
    Vec2 AnyDirection();

    template <class T>
    const T& AnyOf(const std::vector<T>& list) {
        return list[_chance.Between(0, int(list.size()) - 1)];
    }

    Driver& _driver;
    Finger _finger;
    Engine::RandomSequence _chance;
    std::optional<Lot> _lot;
    double _end = 0;
    /// Whatever it is at, it loses interest then.
    double _whimEnd = 0;
    Ref<Component> _target;
};

} // namespace Drive
