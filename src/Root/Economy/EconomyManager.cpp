/*
 * Keeps one balance for each currency and works on that of the current map. The balances are
 * restored when `State` is built; each change is then saved before listeners hear the new balance.
 * Earning also feeds achievements and statistics, which spending leaves alone.
 */
#include "Root/Economy/EconomyManager.h"

#include "Root/Audio/SoundCategories.h"
#include "Root/Economy/StoredMoney.h"
#include "Root/Progress/MapsManager.h"
#include "Root/Statistic/StatisticHubManager.h"
#include "Root/ToSdk/AchievementsManager.h"
#include "Root/UI/ParticleEffectCreatorController.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

#include <climits>

namespace Root::Economy {
namespace {

using Progress::MapsManager;
using TarvexSdk::Progress::ProgressManager;

constexpr double StartingMoney = 100;

/// Saves from before the second map have one wallet, under this key.
constexpr std::string_view OldKey = "x_money_count";

std::string KeyOf(MoneyCurrencyType type) {
    return fmt::format("x_money_count_{}", NameOf(type));
}

double Restore(MoneyCurrencyType type) {
    if (type != MoneyCurrencyType::GreenDollar)
        return StoredMoney(KeyOf(type), StartingMoney);
    if (!ProgressManager::HasKey(OldKey) && !ProgressManager::HasKey(KeyOf(type)))
        TarvexSdk::Metrics::MetricsManager::AddEvent("MoneyCountIsNull");
    // The wallet's own key comes first, then the old single wallet, then the starting amount. Only
    // green dollars take over the old wallet, so it is not paid out once for each currency.
    return StoredMoney(KeyOf(type), StoredMoney(OldKey, StartingMoney));
}

struct State {
    State() {
        for (const MoneyCurrencyType type : AllMoneyCurrencyTypes)
            MoneyCountByType[type] = Restore(type);
    }

    std::map<MoneyCurrencyType, double> MoneyCountByType;
    Event<double> changeMoneyCount;
};

double& CurrentWallet() {
    // `State` has filled the map for the listed currencies, so `[]` finds their restored balances
    // and does not start them at zero.
    return Slot<State>().MoneyCountByType[MapsManager::CurrentMap().CurrencyType()];
}

/// Fractions that add up to a whole amount may fall a hair short of it, which labels would show as one less.
double WithoutDrift(double balance) {
    // 99.99999999 is 0.00000001 from 100 and becomes 100, while 99.5 stays as it is.
    const double whole = std::round(balance);
    return std::abs(balance - whole) < 1e-7 ? whole : balance;
}

void Save() {
    for (const auto& [type, balance] : Slot<State>().MoneyCountByType)
        ProgressManager::SetDouble(KeyOf(type), balance);
    ProgressManager::Save();
}

void CountForAchievements(double count) {
    // The upper bound keeps the cast to `int` within range. The cast drops fractions, so 2.7
    // counts as 2.
    if (count > 0 && count < INT_MAX)
        for (const char* id : {"first-1k", "first-10k"})
            ToSdk::AchievementsManager::IncreaseProgress(id, int(count));
}

void Celebrate() {
    TarvexSdk::Audio::AudioManager::PlaySound(SoundCategories::CashRegister);
    // The scene may have no effect creator, and then only the sound plays.
    if (auto* effects = UI::ParticleEffectCreatorController::Find())
        effects->Create("dollar", 7);
}

} // namespace

Event<double>& EconomyManager::OnChangeMoneyCount() {
    return Slot<State>().changeMoneyCount;
}

double EconomyManager::CurrentMoneyCount() {
    return CurrentWallet();
}

void EconomyManager::AddMoney(double count, bool withAnimation) {
    CurrentWallet() = WithoutDrift(CurrentWallet() + count);
    Save();
    CountForAchievements(count);
    OnChangeMoneyCount().Raise(CurrentMoneyCount());
    if (withAnimation)
        Celebrate();
    Statistic::StatisticHubManager::PropagateEvent(Statistic::StatisticEventType::MoneyEarned, count);
}

bool EconomyManager::TrySpendMoney(double count) {
    // A balance equal to the price is enough and leaves 0. On a refusal nothing is changed, saved
    // or raised.
    if (CurrentWallet() < count)
        return false;
    CurrentWallet() -= count;
    Save();
    OnChangeMoneyCount().Raise(CurrentMoneyCount());
    return true;
}

double EconomyManager::GetCurrentAdMoneyCount() {
    double unit = MapsManager::CurrentMap().MinAdRevenue();
    // Takes the highest first-level price among structures with a `CurrentMaxLevel` above 0, but
    // no less than the map's minimum. With a minimum of 50, an open structure at 80 and one at 200
    // whose maximum is 0, the result is 80.
    for (const auto& structure : MapsManager::CurrentMap().Structures())
        if (structure.CurrentMaxLevel > 0)
            unit = std::max(unit, structure.Levels.front().Price);
    return unit;
}

} // namespace Root::Economy
