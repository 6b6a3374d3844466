/*
 * Fills the boot scene with the controllers that start the SDK and with the title screen.
 * AddSdkControllers hands back the object on which the remaining controllers are gathered.
 * BuildBootScene only attaches and configures them, and the work of starting up is left to the
 * controllers themselves.
 */
#include "Content/Scenes/BootScene.h"

#include "Content/Scenes/SdkControllers.h"
#include "Content/Screens/LoaderScreen.h"
#include "Root/Progress/MapsManager.h"
#include "Tarvex/AchievementsInitializerController.h"
#include "Tarvex/PushesInitializerController.h"
#include "TarvexSdk/Ads/AltMediationController.h"
#include "TarvexSdk/Ads/SecondMediationController.h"
#include "TarvexSdk/Analytics/AnalyticsSdkController.h"
#include "TarvexSdk/Display/FrameRateController.h"
#include "TarvexSdk/Language/LanguageController.h"
#include "TarvexSdk/PortalGamesInitController.h"
#include "TarvexSdk/SceneChangerTarvexSdkController.h"
#include "TarvexSdk/SocialSdkInitController.h"
#include "TarvexSdk/TarvexSdkInitController.h"
#include "TarvexSdk/TermsFlow/AtTrackingInitController.h"

namespace Content {

void BuildBootScene(SceneObject& root) {
    SceneObject& sdk = AddSdkControllers(root);
    sdk.Add<Tarvex::PushesInitializerController>();
    sdk.Add<Tarvex::AchievementsInitializerController>();
    sdk.Add<TarvexSdk::Analytics::AnalyticsSdkController>();
    sdk.Add<TarvexSdk::Language::LanguageController>();
    sdk.Add<TarvexSdk::Display::FrameRateController>();
    sdk.Add<TarvexSdk::TermsFlow::AtTrackingInitController>();
    sdk.Add<TarvexSdk::Ads::SecondMediationController>();
    sdk.Add<TarvexSdk::Ads::AltMediationController>();
    sdk.Add<TarvexSdk::SocialSdkInitController>();
    sdk.Add<TarvexSdk::PortalGamesInitController>();
    // The one controller that is given a value here: the scene to go to once loading is done.
    sdk.Add<TarvexSdk::SceneChangerTarvexSdkController>().loadSceneAfterLoad =
        Root::Progress::MapsManager::LoaderScene;
    sdk.Add<TarvexSdk::TarvexSdkInitController>();
    // Goes on the root itself, apart from the object that holds the controllers.
    Screens::AddTitleScreen(root);
}

} // namespace Content
