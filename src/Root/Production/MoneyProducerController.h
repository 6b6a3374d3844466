#pragma once

#include "Root/Production/DollarController.h"
#include "Root/Production/ProducerGrid.h"

namespace Root::Production {

/// A pile of banknotes. Its total is saved, so money that is left lying is there again after a restart.
class MoneyProducerController : public Component {
public:
    Ref<ProducerGrid> producer;
    /// The value of a whole banknote.
    int generateObjectPerMoneyCount = 100;
    Template dollarTemplate;
    /// Part of the save: it must never change, and be the only one of its kind on the map.
    std::string id;

    /// The banknotes that lie on the pile, the oldest first.
    const std::vector<Ref<DollarController>>& Dollars() const { return _producedDollars; }
    double Total() const;

    /// Lays whole banknotes while there is room, and shares the rest among all that lie on the pile.
    void Produce(double moneyCount);
    DollarController& CreateDollar(double money);
    void ReleaseDollar(DollarController& dollar);

private:
    void Awake() override;
    void Start() override;

    void Share(double rest);
    void StoreTotal() const;

    std::string _key;
    std::vector<Ref<DollarController>> _producedDollars;
};

} // namespace Root::Production
