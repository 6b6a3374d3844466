#pragma once

#include "Root/Production/MoneyProducerController.h"

namespace Root::GasProduction {

/// Lays money on a pile at intervals, while it is switched on.
class SimpleMoneyMakerController : public Component {
public:
    float delay = 0;
    double moneyCount = 0;
    Ref<Production::MoneyProducerController> moneyProducerController;

    void OnChangeActive(bool isActive) { _isActive = isActive; }

private:
    void Update() override {
        if (_isActive && _passTime.Tick(delay))
            moneyProducerController->Produce(moneyCount);
    }

    Timer _passTime;
    bool _isActive = false;
};

} // namespace Root::GasProduction
