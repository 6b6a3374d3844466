#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Rating {

/// The player's two stored answers about rating the game, and the way to the store's review dialog.
class RateUsManager {
public:
    /// Whether the player has been sent to the review flow.
    static bool IsRated();
    static bool IsDontShowRateUs();
    static bool CanShow() { return !IsRated(); }
    static void SetRated();
    static void DontShowRateUs();

    /// Marks the game as rated, whatever comes of it, then asks the store. Start it with `Run`.
    static Task<> RateUs();
    /// Shows the store's dialog, on Android only. An error is reported and ends it.
    static Task<> RateUsInStore();
};

} // namespace TarvexSdk::Rating
