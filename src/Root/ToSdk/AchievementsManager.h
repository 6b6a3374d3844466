#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Root::ToSdk {

struct Achievement {
    std::string Id;
    int NeededCount = 1;
    /// When empty, the icon is named after the id.
    std::string IconNameOverride;
    int CurrentCount = 0;
};

/// Counts what the player does on both maps. An achievement completes once.
class AchievementsManager {
public:
    /// Takes the table and restores its counts. Only the first call does anything.
    static void Initialize(const std::vector<Achievement>& achievements);

    /// Empty until Initialize.
    static const std::vector<Achievement>& Achievements();

    /// An unknown id is logged and reported; nothing throws.
    static void IncreaseProgress(std::string_view achievementId, int amount);
};

} // namespace Root::ToSdk
