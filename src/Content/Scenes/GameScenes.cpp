#include "Content/Scenes/GameScenes.h"

#include "Content/Prelude.h"

namespace Content {

void RegisterScenes() {
    Engine::Scenes::Register(BootSceneName, [](SceneObject&) {});
}

} // namespace Content
