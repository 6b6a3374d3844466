/*
 * Adds the SDK controllers, the controller that starts the map and the loader's screen to an empty
 * scene.
 */
#include "Content/Scenes/LoaderScene.h"

#include "Content/Scenes/SdkControllers.h"
#include "Content/Screens/LoaderScreen.h"
#include "Root/Progress/MapInitController.h"

namespace Content {

void BuildLoaderScene(SceneObject& root) {
    AddSdkControllers(root);
    root.AddChild("Map start").Add<Root::Progress::MapInitController>();
    Screens::AddLoaderScreen(root);
}

} // namespace Content
