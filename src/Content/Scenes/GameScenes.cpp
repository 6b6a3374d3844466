/*
 * Binds the name of each scene to the function that builds it, so the engine can be asked for a
 * scene by name.
 */
#include "Content/Scenes/GameScenes.h"

#include "Content/Scenes/BootScene.h"
#include "Content/Scenes/DesignScene.h"
#include "Content/Scenes/LoaderScene.h"
#include "Content/Scenes/PrototypeScene.h"
#include "Content/Scenes/SecondScene.h"
#include "Root/Progress/MapsManager.h"

namespace Content {

void RegisterScenes() {
    Engine::Scenes::Register(PrototypeSceneName, BuildPrototypeScene);
    Engine::Scenes::Register(BootSceneName, BuildBootScene);
    // The name comes from `MapsManager`, so that code and this registration share one constant.
    Engine::Scenes::Register(Root::Progress::MapsManager::LoaderScene, BuildLoaderScene);
    Engine::Scenes::Register(DesignSceneName, BuildDesignScene);
    Engine::Scenes::Register(SecondSceneName, BuildSecondScene);
}

} // namespace Content
