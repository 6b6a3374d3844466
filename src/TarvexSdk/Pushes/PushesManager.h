#pragma once

#include "TarvexSdk/Pushes/Push.h"

namespace TarvexSdk::Pushes {

/// The reminders' definitions, and the player's switch for them.
class PushesManager {
public:
    /// Restores the switch.
    static void Init();
    static bool IsPushesEnable();
    /// Stored at once; takes effect when the controller next initialises.
    static void SetPushesEnabled(bool enabled);

    static const std::vector<Push>& AllPushes();
    /// The first list that is not empty holds for the process.
    static void SetPushes(std::vector<Push> pushes);
};

} // namespace TarvexSdk::Pushes
