#pragma once

#include "Root/Prelude.h"

namespace Root::Economy {

/// One wallet to a currency. Every operation is on the wallet of the current map, and every change is saved.
class EconomyManager {
public:
    /// Raised with the new balance, once it is stored.
    static Event<double>& OnChangeMoneyCount();

    static double CurrentMoneyCount();

    /// With the animation, the register rings and notes fly to the money counter.
    static void AddMoney(double count, bool withAnimation);

    /// False, with nothing changed, when the balance does not cover the amount.
    static bool TrySpendMoney(double count);

    /// The unit of rewards for ads, levels and time away. It grows as dearer structures open.
    static double GetCurrentAdMoneyCount();
};

} // namespace Root::Economy
