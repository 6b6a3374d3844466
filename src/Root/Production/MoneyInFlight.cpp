/*
 * Keeps one saved sum for each map of money that was picked up but not yet paid. Add raises it,
 * and Land takes an amount off and credits the wallet.
 */
#include "Root/Production/MoneyInFlight.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/StoredMoney.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Production {

using Progress::MapsManager;
using TarvexSdk::Progress::ProgressManager;

namespace {

/// What adding and subtracting fractions leaves over is below this.
constexpr double Crumb = 1e-6;

// Part of the save: under another format, sums stored earlier would not be found.
std::string KeyOf(std::string_view mapId) {
    return fmt::format("x_flying_money_{}", mapId);
}

double Stored(std::string_view mapId) {
    return Economy::StoredMoney(KeyOf(mapId));
}

} // namespace

void MoneyInFlight::Add(std::string_view mapId, double value) {
    ProgressManager::SetDouble(KeyOf(mapId), Stored(mapId) + value);
}

void MoneyInFlight::Land(std::string_view mapId, double value, float incomeMultiplier) {
    const double flying = Stored(mapId);
    // After LandAll the sum is 0, so a banknote that lands later is not paid a second time. For
    // another map the sum stays stored.
    if (flying == 0 || mapId != MapsManager::CurrentMap().Id())
        return;
    // Tiny leftovers become 0, or the check above would take them for money.
    ProgressManager::SetDouble(KeyOf(mapId), flying - value < Crumb ? 0 : flying - value);
    // The float nearest to 1.4 is a little less, and would make 5 worth 6.9999999.
    const double multiplier = std::round(double(incomeMultiplier) * 1e4) / 1e4;
    Economy::EconomyManager::AddMoney(value * multiplier, false);
}

void MoneyInFlight::LandAll(std::string_view mapId, float incomeMultiplier) {
    Land(mapId, Stored(mapId), incomeMultiplier);
}

} // namespace Root::Production
