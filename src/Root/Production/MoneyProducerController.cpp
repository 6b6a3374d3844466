/*
 * Turns amounts of money into banknotes on a grid, and saves the total at the end of Produce and
 * ReleaseDollar. Awake builds the save key that Start needs to lay out the stored sum again.
 * CreateDollar does not save by itself.
 */
#include "Root/Production/MoneyProducerController.h"

#include "Root/Economy/StoredMoney.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace Root::Production {

using TarvexSdk::Progress::ProgressManager;

void MoneyProducerController::Awake() {
    // Taken once: the current map changes a little before its scene does.
    _key = fmt::format("x_money_{}_{}", Progress::MapsManager::CurrentMap().Id(), id);
}

void MoneyProducerController::Start() {
    if (const double stored = Economy::StoredMoney(_key); stored >= 1)
        Produce(stored);
}

void MoneyProducerController::Produce(double moneyCount) {
    if (moneyCount == 0)
        return;
    const double value = generateObjectPerMoneyCount;
    // The cast drops the fraction: 250 at 100 each with 5 free places gives 2 banknotes and leaves
    // 50 to share, so each ends up at 125.
    const int count = int(std::min<double>(producer->GetFreeSpace(), moneyCount / value));
    for (int i = 0; i < count; ++i)
        CreateDollar(value);
    // The list is empty here only if no whole banknote was laid, so 30 on an empty pile becomes
    // one banknote of 30.
    if (_producedDollars.empty() && !producer->IsFull())
        CreateDollar(moneyCount);
    else
        Share(moneyCount - count * value);
    StoreTotal();
}

void MoneyProducerController::Share(double rest) {
    for (const auto& dollar : _producedDollars)
        dollar->moneyCount += rest / double(_producedDollars.size());
}

DollarController& MoneyProducerController::CreateDollar(double money) {
    auto& dollar =
        producer->CreateAt(*producer->ReserveSpace(1).at(0), dollarTemplate).Get<DollarController>();
    dollar.moneyCount = money;
    dollar.moneyProducerController = this;
    _producedDollars.emplace_back(dollar);
    return dollar;
}

void MoneyProducerController::ReleaseDollar(DollarController& dollar) {
    // Only frees the place in the grid; the banknote itself lives on.
    producer->ReleaseByObject(dollar.GetObject());
    RemoveFirst(_producedDollars, &dollar);
    StoreTotal();
}

double MoneyProducerController::Total() const {
    double total = 0;
    for (const auto& dollar : _producedDollars)
        total += dollar->moneyCount;
    return total;
}

void MoneyProducerController::StoreTotal() const {
    ProgressManager::SetDouble(_key, Total());
}

} // namespace Root::Production
