#include "Content/Scenes/GameScenes.h"

#include "Content/Prelude.h"
#include "Content/Scenes/PrototypeScene.h"

namespace Content {

void RegisterScenes() {
    Engine::Scenes::Register(PrototypeSceneName, BuildPrototypeScene);
    Engine::Scenes::Register(BootSceneName, [](SceneObject&) {});
}

} // namespace Content
