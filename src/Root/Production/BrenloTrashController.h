#pragma once

#include "Root/Prelude.h"

namespace Root::Production {

/// A hidden reward: an achievement for a minute, all told, spent at this bin.
class BrenloTrashController : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    bool _isPlayerInside = false;
    Timer _timeLeft;
};

} // namespace Root::Production
