#pragma once

#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Economy {

/// More than any play can earn, and far enough from the limits of a double that sums with it stay exact
/// enough to be shown and stored.
constexpr double MostMoney = 1e15;

/// An amount of money from the save. A spoiled save can hold any number, so it is kept from being a debt,
/// and from being so large that a sum with it would overflow and be lost at the next start.
inline double StoredMoney(std::string_view key, double defaultValue = 0) {
    return std::clamp(TarvexSdk::Progress::ProgressManager::GetDouble(key, defaultValue), 0.0, MostMoney);
}

} // namespace Root::Economy
