#pragma once

#include "Root/Skins/PlayerSkin.h"

namespace Root::Skins {

/// Switches the look objects of a player model. The player's own wears the flash boots while their boost
/// runs.
class SkinChangerController : public Component {
public:
    static constexpr const char* FlashBootsId = "flash_boots";

    struct WrappedSkinObject {
        Ref<SceneObject> lookObject;
        std::string skinId;
    };

    std::vector<WrappedSkinObject> skinObjects;
    /// The model is the carousel's preview, which takes no notice of boosts.
    bool isDemoPlayer = false;

    void ChangeSkin(const PlayerSkin& skin);
    void OnTempBoostChange();

private:
    void Start() override;
};

} // namespace Root::Skins
