#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

/// One level in the row of a stat.
class UpgradesStarUIController : public Component {
public:
    Ref<SceneObject> onIcon;

    void SetActive(bool isActive) { onIcon->SetActive(isActive); }
};

} // namespace Root::UI
