/*
 * Turns a run of balance changes into one metric event: each change replaces the pending balance
 * and restarts the wait, and Update sends the pending balance with the previous one once the wait
 * has run out.
 */
#include "Root/Economy/EconomyStateCheckerController.h"

#include "Root/Economy/EconomyManager.h"
#include "Root/Economy/PriceFormatter.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace Root::Economy {
namespace {

using TarvexSdk::Metrics::MetricsManager;

constexpr float RestTime = 5;

} // namespace

void EconomyStateCheckerController::Start() {
    _oldMoneyCount = EconomyManager::CurrentMoneyCount();
    MetricsManager::AddEvent("InitMoneyCount", PriceFormatter::FormatPrice(_oldMoneyCount));
    EconomyManager::OnChangeMoneyCount().Add(this, [this](double balance) {
        _newMoneyCount = balance;
        _timeLeft.Reset();
    });
}

void EconomyStateCheckerController::Update() {
    // The timer runs only while a balance is pending, because that check comes first.
    if (!_newMoneyCount || !_timeLeft.Tick(RestTime))
        return;
    MetricsManager::AddEvent("ChangeMoneyCount", PriceFormatter::FormatPrice(*_newMoneyCount),
                             PriceFormatter::FormatPrice(_oldMoneyCount));
    _newMoneyCount.reset();
    _oldMoneyCount = EconomyManager::CurrentMoneyCount();
}

} // namespace Root::Economy
