#pragma once

#include "Root/Prelude.h"

namespace Engine {
class WorldText;
}

namespace Root::StructureUpgrades {

/// Stands on a structure that cannot be bought yet, and shows the map level at which it opens.
class LockIndicatorController : public Component {
public:
    Ref<WorldText> levelText;
    /// When this other structure is first bought, the camera looks at the indicator. May be empty.
    std::string lookAfterStructureId;
    float lookDuration = 2;

    /// Throws InvalidOperationError when no level of the current map opens the structure.
    void Init(const std::string& productionStructureId);
};

} // namespace Root::StructureUpgrades
