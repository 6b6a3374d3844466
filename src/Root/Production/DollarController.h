#pragma once

#include "Root/Prelude.h"

namespace Root::UnitsUpgrades {
struct PlayerStats;
}

namespace Root::Production {

class MoneyProducerController;

/// One banknote.
class DollarController : public Component {
public:
    double moneyCount = 0;
    Ref<MoneyProducerController> moneyProducerController;
    /// A collector has claimed it.
    bool IsTaken = false;

    /// The ranges from which its flight is drawn.
    float minHeight = 0;
    float maxHeight = 0;
    float minWidth = 0;
    float maxWidth = 0;
    float minRotation = 0;
    float maxRotation = 0;
    float minDelay = 0;
    float maxDelay = 0;
    float minDuration = 0;
    float maxDuration = 0;
    float minScale = 1;
    float maxScale = 1;

    /// Jumps up, flies into that point of the player, and is paid there, times the player's income
    /// multiplier.
    void TakeDollar(SceneObject& playerMoneyPoint);

private:
    void FlyInto(SceneObject& point, float duration, float scale);
    void Land();

    /// Of the player who picked it up.
    const UnitsUpgrades::PlayerStats* _stats = nullptr;
};

} // namespace Root::Production
