#pragma once

#include "Root/Prelude.h"

namespace Root::Progress {

/// Remembers when the game was last played, and turns the time since into an offer of money.
class OfflineProgressManager {
public:
    static constexpr float MaxOfflineHours = 6;

    static UtcTime LastActiveTime();

    /// Marks now as the last active time.
    static void SetActive();

    /// Whether the time away is worth an offer. Marks now in any case, so time away pays only once.
    static bool HaveOfflineEarnings(double& offlineEarnings, float& hoursLeft);
};

} // namespace Root::Progress
