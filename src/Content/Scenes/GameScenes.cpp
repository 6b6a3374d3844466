#include "Content/Scenes/GameScenes.h"

#include "Content/Scenes/PrototypeScene.h"
#include "Content/Scenes/BootScene.h"
#include "Content/Scenes/SdkControllers.h"

namespace Content {

void RegisterScenes() {
    Engine::Scenes::Register(PrototypeSceneName, BuildPrototypeScene);
    Engine::Scenes::Register(BootSceneName, BuildBootScene);
    Engine::Scenes::Register("LoaderScene", [](SceneObject& root) { AddSdkControllers(root); });
}

} // namespace Content
