#pragma once

#include "Engine/Graphics/Camera.h"
#include "Root/MapSelect/MapItemController.h"
#include "Root/Prelude.h"
#include "TarvexSdk/Scripts/SceneSingleton.h"

namespace Root::MapSelect {

/// The overview of the maps, which is shown in place of the game.
class MapSelectController : public TarvexSdk::SceneSingleton<MapSelectController> {
public:
    Ref<Engine::Camera> mainCamera;
    Ref<SceneObject> mainUi;
    std::vector<Ref<MapItemController>> mapItems;
    Ref<SceneObject> root;

    void Show();
    void Hide();

private:
    void Start() override { root->SetActive(false); }
    void SetShown(bool shown);
};

} // namespace Root::MapSelect
