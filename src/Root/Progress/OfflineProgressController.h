#pragma once

#include "Root/Progress/OfflineProgressManager.h"

namespace Root::Progress {

/// Marks the player as active once a minute.
class OfflineProgressController : public Component {
private:
    void Update() override {
        if (_timeLeft.Tick(60))
            OfflineProgressManager::SetActive();
    }

    void OnPause(bool) override { _timeLeft.Reset(); }

    Timer _timeLeft;
};

} // namespace Root::Progress
