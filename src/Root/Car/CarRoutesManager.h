#pragma once

#include "Root/Prelude.h"

namespace Root::Car {

/// Tells every car when a lane has been blocked or freed, and counts the cars that found no way out.
class CarRoutesManager {
public:
    static Event<>& OnCarRoutesChangedEvent();
    static void OnCarRoutesChanged();

    /// Cars that were removed short of the exit since launch.
    static int StuckCarCount();
    static void CountStuckCar();
};

} // namespace Root::Car
