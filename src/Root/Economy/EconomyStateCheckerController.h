#pragma once

#include "Root/Prelude.h"

namespace Root::Economy {

/// Reports the balance as a metric: at the start, and whenever a burst of changes has come to rest.
class EconomyStateCheckerController : public Component {
private:
    void Start() override;
    void Update() override;

    double _oldMoneyCount = 0;
    std::optional<double> _newMoneyCount;
    Timer _timeLeft;
};

} // namespace Root::Economy
