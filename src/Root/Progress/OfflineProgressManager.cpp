/*
 * Keeps the last active time in a state slot and in the save, and prices an absence from it. The
 * time is read from the save when the state is built, and later marks go to both places.
 * HaveOfflineEarnings measures the absence before it calls SetActive, because that call overwrites
 * the time it measures from.
 */
#include "Root/Progress/OfflineProgressManager.h"

#include "Engine/Core/Strings.h"
#include "Root/Economy/EconomyManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Progress {
namespace {

using namespace std::chrono;
using TarvexSdk::Progress::ProgressManager;

constexpr std::string_view LastActiveKey = "x_last_active_date";
constexpr double LeastOffer = 30;

/// The save counts these from the start of the year 1.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr sys_days FirstDay = year(1) / January / 1;
constexpr Ticks MostTicks = sys_days(year(10000) / January / 1) - FirstDay;

/// None when the save holds no date that can be read.
std::optional<UtcTime> StoredTime() {
    const auto ticks = ParseNumber<std::int64_t>(ProgressManager::GetString(LastActiveKey));
    if (!ticks || *ticks < 0 || Ticks(*ticks) >= MostTicks)
        return std::nullopt;
    // A tick is 100 nanoseconds, so the rounding drops the last digit: 25 ticks become 2
    // microseconds.
    return floor<microseconds>(FirstDay + Ticks(*ticks));
}

struct State {
    // Without a readable date the absence starts now, so a new save has no time away to pay for.
    UtcTime lastActiveTime = StoredTime().value_or(Clock::UtcNow());
};

} // namespace

UtcTime OfflineProgressManager::LastActiveTime() {
    return Slot<State>().lastActiveTime;
}

void OfflineProgressManager::SetActive() {
    Slot<State>().lastActiveTime = Clock::UtcNow();
    ProgressManager::SetString(LastActiveKey, std::to_string(Ticks(LastActiveTime() - FirstDay).count()));
}

bool OfflineProgressManager::HaveOfflineEarnings(double& offlineEarnings, float& hoursLeft) {
    offlineEarnings = 0;
    hoursLeft = 0;
    const Seconds away = Clock::UtcNow() - LastActiveTime();
    SetActive();
    if (away < 1h)
        return false;
    hoursLeft = std::min(MaxOfflineHours, float(away / 1h));
    // Three hours away give half of the ad money count, six hours or more give all of it. Both
    // outputs keep their values even when the sum is under LeastOffer and the answer is false.
    offlineEarnings = Economy::EconomyManager::GetCurrentAdMoneyCount() * (hoursLeft / MaxOfflineHours);
    return offlineEarnings >= LeastOffer;
}

} // namespace Root::Progress
