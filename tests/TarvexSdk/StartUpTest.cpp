/*
 * Takes the SDK from its settings resource to the initialized state, along the paths that the
 * terms flow target selects. Boot() writes the settings, spawns the init controller and runs three
 * frames; a test then plays the part of the online or ads service through the fakes and looks at
 * IsInitialized(), the log and the metrics. Controllers derived from TarvexSdkController wait for
 * that state before their Init() runs. A failing service must not hold up the start, whereas
 * unusable settings must abort it.
 */
#include "Engine/Core/Resources.h"
#include "Support/EngineTest.h"
#include "Support/SdkSupport.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/SceneChangerTarvexSdkController.h"
#include "TarvexSdk/TarvexSdkController.h"
#include "TarvexSdk/TarvexSdkInitController.h"
#include "TarvexSdk/TarvexSdkManager.h"

#include <thread>

namespace TarvexSdk {
namespace {

using namespace testing;
using SdkSettings::TarvexSdkSettings;
using SdkSettings::TermsFlowTarget;
using Support::QueuedMetrics;

struct Counting : TarvexSdkController {
    int inits = 0;
    void Init() override { ++inits; }
};

struct Failing : TarvexSdkController {
    void Init() override { throw std::runtime_error("no luck"); }
};

class StartUpTest : public EngineTest {
protected:
    // The target is pasted into the JSON as a string, so it has to be the name of a
    // TermsFlowTarget value. The settings must be in place before the init controller is spawned,
    // since that is what reads them during the frames that follow.
    void Boot(const std::string& target) {
        Resources::Replace(TarvexSdkManager::SettingsResource,
                           R"({"TermsFlowSettings": {"EnableTermsFlow": ")" + target + "\"}}");
        Spawn<TarvexSdkInitController>();
        Frame(3);
    }
};

TEST_F(StartUpTest, WaitingControllersRunOnceAndAFailureStopsNoOther) {
    Spawn<Failing>();
    auto& waiting = Spawn<Counting>();
    // This one is destroyed while it waits. The single "Start init Counting" in the log shows that
    // completion passes over it.
    auto& destroyed = Spawn<Counting>();
    Frame();
    destroyed.GetObject().Destroy();
    EXPECT_EQ(waiting.inits, 0);

    TarvexSdkManager::CompleteInitialization();
    // The second call must be without effect: the count stays at 1.
    TarvexSdkManager::CompleteInitialization();
    EXPECT_EQ(waiting.inits, 1);
    EXPECT_EQ(log.Count("Start init Counting"), 1);
    EXPECT_EQ(log.Count("End init Counting"), 1);
    EXPECT_FALSE(log.Has("End init Failing"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("[SdkControllerFailInit] Failed to init Failing, no luck")));
    EXPECT_THAT(QueuedMetrics(),
                ElementsAre(MatchesRegex(
                    R"(SdkControllerFailInit \{"Name":"Object.*Failing.*","Exception":"no luck"\})")));

    // A controller that arrives after completion has no event left to wait for, so it must run its
    // Init() by itself within a frame.
    auto& late = Spawn<Counting>();
    Frame();
    EXPECT_EQ(late.inits, 1);
}

TEST_F(StartUpTest, WaitsForTheOnlineServicesAndGoesOnWhenTheyFail) {
    Scenes::Register("Next", [](SceneObject&) {});
    Spawn<SceneChangerTarvexSdkController>().loadSceneAfterLoad = "Next";
    // The fake now keeps its callback in pending instead of answering, which holds the start at
    // this stage until the test calls it.
    services.onlineServices->answersAtOnce = false;
    Boot("Disable");
    EXPECT_FALSE(TarvexSdkManager::IsInitialized());

    // The argument is the error text. The start goes on regardless, and the scene changer loading
    // Next proves that the waiting controllers were run.
    services.onlineServices->pending("no network");
    Frame(2);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_TRUE(log.Has("no network"));
    EXPECT_EQ(Ads::AdsManager::GetAdsService(), nullptr);
    // Skipping the terms is not the same as accepting them, so nothing may be stored under this
    // key.
    EXPECT_FALSE(Progress::ProgressManager::HasKey("x_terms_flow_complete"));
}

TEST_F(StartUpTest, TermsThatWereAcceptedAreNotAskedForAgain) {
    // The stored 1 stands for an earlier acceptance. Without it the Both target would wait for a
    // press that this test never makes.
    Progress::ProgressManager::SetInt("x_terms_flow_complete", 1);
    Boot("Both");
    EXPECT_TRUE(TarvexSdkManager::IsInitialized());
}

TEST_F(StartUpTest, TheMediationPathCompletesWhenTheServiceReportsEvenAFailureFromAnotherThread) {
    Boot("FullMediation");
    EXPECT_FALSE(TarvexSdkManager::IsInitialized());
    // The join makes sure the report has arrived before the next frame, in which the main thread
    // is to finish the start.
    std::thread(services.ads->initialized, false, "no account").join();
    Frame();
    EXPECT_TRUE(TarvexSdkManager::IsInitialized());
    EXPECT_FALSE(Ads::AdsManager::IsInitialized());
    EXPECT_THAT(QueuedMetrics(),
                ElementsAre("StartInitAdsService Mediation",
                            R"(FailMediationFlow {"Network":"Mediation","Error":"no account"})"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(StartUpTest, TheMediationPathCompletesWhenTheServiceCannotBeBuilt) {
    // This has to be set before Boot(), because the service is built during the start.
    services.ads->isBroken = true;
    Boot("FullMediation");
    EXPECT_TRUE(TarvexSdkManager::IsInitialized());
    EXPECT_THAT(QueuedMetrics().back(), StartsWith("MediationAdsInitFailed mediation is broken"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[MediationAdsInitFailed]")));
}

TEST_F(StartUpTest, SettingsThatCannotBeUsedEndTheProgram) {
    for (const std::optional<std::string>& text :
         std::vector<std::optional<std::string>>{std::nullopt, "", "null", "{", "[]", R"({"AppId": 3})",
                                                 R"({"TermsFlowSettings": {"EnableTermsFlow": 9}})"}) {
        SCOPED_TRACE(text.value_or("missing"));
        // Each text needs a fresh run, or the abort reason of the round before could satisfy the
        // check.
        Restart();
        Resources::Replace(TarvexSdkManager::SettingsResource, text);
        Spawn<TarvexSdkInitController>();
        Frame();
        EXPECT_TRUE(Runtime::AbortReason());
        EXPECT_FALSE(TarvexSdkManager::IsInitialized());
    }
    // Seven texts abort, but just three errors of this kind are expected, so the abort reason is
    // the sign to rely on and not the log.
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("TarvexSdkSettings was not found"))));
}

TEST_F(StartUpTest, AbsentSettingsKeepTheirDefaultsAndTheShippedOnesSendNothing) {
    // A section given as null counts as absent and keeps its defaults, as does a section that is
    // left out.
    const auto sparse = TarvexSdkSettings::Parse(R"({"AppId": "game", "AttributionSettings": null})");
    EXPECT_EQ(sparse->AppId, "game");
    EXPECT_EQ(sparse->MetricsUrl, "https://tarvex.example/metrics/");
    EXPECT_EQ(sparse->TermsFlowSettings.EnableTermsFlow, TermsFlowTarget::Both);
    // The target may also be given as a number, here 4 for FullMediation. A number outside the
    // enum, such as the 9 in the test above, is refused.
    const auto numbered = TarvexSdkSettings::Parse(R"({"TermsFlowSettings": {"EnableTermsFlow": 4}})");
    EXPECT_EQ(numbered->TermsFlowSettings.EnableTermsFlow, TermsFlowTarget::FullMediation);

    EXPECT_EQ(TarvexSdkManager::SdkSettings().MetricsUrl, "");
    EXPECT_EQ(TarvexSdkManager::SdkSettings().GeolocationUrl, "");
}

} // namespace
} // namespace TarvexSdk
