#pragma once

#include "Tarvex/Prelude.h"

namespace Tarvex {

/// Defines the game's one reminder. It does so on waking, before the SDK's controller schedules.
class PushesInitializerController : public Component {
private:
    void Awake() override;
};

} // namespace Tarvex
