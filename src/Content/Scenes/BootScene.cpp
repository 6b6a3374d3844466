#include "Content/Scenes/BootScene.h"

#include "Content/Scenes/SdkControllers.h"
#include "Content/Screens/LoaderScreen.h"
#include "Tarvex/AchievementsInitializerController.h"
#include "Tarvex/PushesInitializerController.h"
#include "TarvexSdk/Analytics/AnalyticsSdkController.h"
#include "TarvexSdk/Display/FrameRateController.h"
#include "TarvexSdk/Language/LanguageController.h"
#include "TarvexSdk/SceneChangerTarvexSdkController.h"
#include "TarvexSdk/TarvexSdkInitController.h"
#include "TarvexSdk/TermsFlow/AtTrackingInitController.h"

namespace Content {

void BuildBootScene(SceneObject& root) {
    SceneObject& sdk = AddSdkControllers(root);
    sdk.Add<Tarvex::AchievementsInitializerController>();
    sdk.Add<Tarvex::PushesInitializerController>();
    sdk.Add<TarvexSdk::Analytics::AnalyticsSdkController>();
    sdk.Add<TarvexSdk::Language::LanguageController>();
    sdk.Add<TarvexSdk::Display::FrameRateController>();
    sdk.Add<TarvexSdk::TermsFlow::AtTrackingInitController>();
    sdk.Add<TarvexSdk::SceneChangerTarvexSdkController>().loadSceneAfterLoad = "LoaderScene";
    sdk.Add<TarvexSdk::TarvexSdkInitController>();
    Screens::AddTitleScreen(root);
}

} // namespace Content
