#pragma once

#include "Root/Character/EntityCarryController.h"

namespace Root::Character {

/// Shows the player on foot, or in a kart while a karting boost lasts.
class PlayerModeChanger : public Component {
public:
    static constexpr const char* DefaultMode = "default";
    static constexpr const char* KartingMode = "karting";

    struct WrappedPlayerModeObject {
        std::string modeId;
        Ref<SceneObject> modeModel;
        Ref<SceneObject> itemsRoot;
        Ref<SceneObject> singleHandItemParent;
    };

    Ref<EntityCarryController> carryController;
    /// Both modes must be there.
    std::vector<WrappedPlayerModeObject> playerModes;

private:
    void Start() override;

    void ApplyCurrentMode();
};

} // namespace Root::Character
