/*
 * Stays in the current scene until the SDK is initialised, then loads the one given by
 * loadSceneAfterLoad.
 */
#include "TarvexSdk/SceneChangerTarvexSdkController.h"

#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk {

void SceneChangerTarvexSdkController::Awake() {
    Log::Info("SplashScreen Awake");
}

void SceneChangerTarvexSdkController::Start() {
    TarvexSdkManager::WhenInitialized(this, [this] { Scenes::Load(loadSceneAfterLoad); });
}

} // namespace TarvexSdk
