#pragma once

#include "Root/Production/MoneyProducerController.h"
#include "bench/Trial.h"
#include "drive/Driver.h"

namespace Bench {

/// A finished map at its busiest. For as long as this lasts the tank is kept full, so that no car is turned
/// away, and every pile of money is heaped again as soon as it has been collected.
class RushHour : public Engine::Object {
public:
    /// Waits for the map. Throws `CommandError` when it does not come.
    RushHour(Drive::Driver& driver, const Trial& trial);

    /// Until the lot has filled with cars and customers. In both the autopilot is at work.
    void WarmUp() { _driver.Execute(_isShort ? "autopilot for 10" : "autopilot for 120"); }
    void Play() { _driver.Execute(_isShort ? "autopilot for 20" : "autopilot for 600"); }

private:
    void Replenish();

    Drive::Driver& _driver;
    bool _isShort;
    std::vector<Engine::Ref<Root::Production::MoneyProducerController>> _piles;
    double _nextHeap = 0;
};

} // namespace Bench
