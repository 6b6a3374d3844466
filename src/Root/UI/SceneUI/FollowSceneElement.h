#pragma once

#include "Root/Prelude.h"

namespace Root::UI::SceneUI {

/// Keeps a canvas element two units above an object of the world.
class FollowSceneElement : public Component {
public:
    Ref<SceneObject> target;

private:
    void Update() override;
};

} // namespace Root::UI::SceneUI
