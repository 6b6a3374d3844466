#pragma once

#include "Root/Prelude.h"

namespace Root::GameInit {

/// Greets the player on a map: offers what was earned while away, then shows what can be bought.
/// It does neither during a visit that begins before the fuel tutorial is passed.
class GameInitController : public Component {
private:
    void Start() override;
    void OnPause(bool paused) override;

    bool _isInitialized = false;
};

} // namespace Root::GameInit
