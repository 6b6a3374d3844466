#pragma once

#include "Engine/Canvas/Label.h"
#include "Root/Skins/PlayerSkin.h"

namespace Root::Skins {

/// The row of one of a skin's bonuses.
class SkinStatsItemUIController : public Component {
public:
    struct WrappedBoostType {
        Ref<SceneObject> background;
        SkinBoostType skinBoostType;
    };

    std::vector<WrappedBoostType> backgrounds;
    Ref<Label> valueText;
    Ref<Label> nameText;

    void Init(SkinBoostType type, int value);
};

} // namespace Root::Skins
