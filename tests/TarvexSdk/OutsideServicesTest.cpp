/*
 * Checks the controllers and managers that pass work to outside services: analytics, attribution,
 * store reviews and haptics. Each test sets up the fakes in services, runs the game's side and
 * reads back what the fakes recorded. Whether a call goes through depends on the SDK being
 * initialised, on the platform's name and on stored progress, so the order of set-up and Restart
 * matters.
 */
#include "Support/EngineTest.h"
#include "Support/SdkSupport.h"
#include "TarvexSdk/Analytics/AnalyticsSdkController.h"
#include "TarvexSdk/Mmp/AttributionController.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Rating/RateUsManager.h"
#include "TarvexSdk/TarvexSdkManager.h"
#include "TarvexSdk/Vibrations/VibrationsManager.h"

namespace TarvexSdk {
namespace {

using namespace testing;
using Platform::ReviewError;
using Progress::ProgressManager;
using Rating::RateUsManager;
using Support::QueuedMetrics;
using OutsideServicesTest = EngineTest;

TEST_F(OutsideServicesTest, AnalyticsStartsOnlyWhenItsDependenciesAreThere) {
    TarvexSdkManager::CompleteInitialization();
    auto& analytics = *services.analytics;
    const auto start = [&] {
        Spawn<Analytics::AnalyticsSdkController>();
        Frame(2);
    };
    analytics.status = Platform::DependencyStatus::Outdated;
    start();
    // Outdated dependencies are logged twice and nothing is started. They add no metric either:
    // the check further down finds only the one from the broken service.
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("AnalyticsSdk dependencies: Outdated"))));
    EXPECT_FALSE(analytics.collectsCrashes);

    analytics.status = Platform::DependencyStatus::Available;
    start();
    EXPECT_TRUE(analytics.collectsCrashes && analytics.exceptionsAreFatal);
    EXPECT_EQ(analytics.events.at(0).name, "login");

    analytics.isBroken = true;
    start();
    EXPECT_THAT(QueuedMetrics(), ElementsAre(StartsWith("InitAnalyticsSdkError")));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(OutsideServicesTest, AttributionConnectsAtStartAndOnResumeWhereThePlatformHasAKey) {
    const auto& attribution = *services.attribution;
    const auto comeBack = [] {
        Runtime::Pause();
        Runtime::Resume();
    };
    TarvexSdkManager::SetSdkSettings({.AttributionSettings = {.androidSdkKey = "key"}});
    Spawn<Mmp::AttributionController>();
    Frame();
    // Until the SDK is initialised, neither the controller's start nor a resume connects.
    comeBack();
    EXPECT_EQ(attribution.connections, 0);

    TarvexSdkManager::CompleteInitialization();
    comeBack();
    // One connection belongs to the start, which had been waiting for the initialisation, and one
    // to the resume.
    EXPECT_EQ(attribution.connections, 2);
    EXPECT_EQ(attribution.apiKey, "key");
    EXPECT_THAT(attribution.userId, AllOf(SizeIs(36), ProgressManager::GetString("user_id")));
    EXPECT_TRUE(attribution.cachesEvents && attribution.store == Platform::AppStore::AndroidStore);

    // Only an Android key was set, so on this platform a resume connects nothing more.
    Services().device.platformName = "iPhone";
    comeBack();
    EXPECT_EQ(attribution.connections, 2);
}

TEST_F(OutsideServicesTest, TheRatingFlowMarksTheGameRatedWhateverComesOfIt) {
    const struct {
        const char* platform;
        ReviewError request;
        ReviewError launch;
        std::size_t launches;
        const char* lastMetric;
    } cases[] = {
        {"Android", {}, {}, 1, "StartStoreReviewFlow"},
        {"Linux", {}, {}, 0, "StartStoreReviewFlow"},
        {"Android", ReviewError::StoreNotFound, {}, 0, "InAppReviewError RequestFlow StoreNotFound"},
        {"Android", {}, ReviewError::LaunchFailed, 1, "InAppReviewError LaunchFlow LaunchFailed"},
    };
    for (const auto& flow : cases) {
        // New fakes bring the launch count back to zero, and the Restart after them forgets the
        // rating of the case before.
        services = {};
        services.device.platformName = flow.platform;
        services.storeReview->requestAnswer = flow.request;
        services.storeReview->launchAnswer = flow.launch;
        Restart();
        // This alone leaves CanShow true; it is RateUs that turns it off, even where the store
        // fails or the platform has no review.
        RateUsManager::DontShowRateUs();
        EXPECT_TRUE(RateUsManager::CanShow());

        RunDetached(RateUsManager::RateUs());
        EXPECT_FALSE(RateUsManager::CanShow());
        EXPECT_EQ(ProgressManager::GetInt("x_rated"), 1);
        // The token from the request must be the one passed to the launch. A count of 0 gives an
        // empty list, for the cases where no launch is made.
        EXPECT_EQ(services.storeReview->launches, std::vector<std::string>(flow.launches, "token 1"));
        EXPECT_EQ(QueuedMetrics().back(), flow.lastMetric);
    }
    // One error for each of the two cases in which the review fails, counted over all four runs.
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(OutsideServicesTest, VibrationsHaveTwoStrengthsAndAStoredSwitch) {
    using Vibrations::VibrationsManager;
    UseDiskSave();
    VibrationsManager::VibrateWeek();
    VibrationsManager::VibrateStrong();
    // A type beyond the two strengths vibrates nothing, so only 30 ms and 100 ms are recorded.
    VibrationsManager::Vibrate(Vibrations::VibrationType(2));
    VibrationsManager::SetVibrationsEnabled(false);
    EXPECT_EQ(services.haptics->initializations, 1);
    // The switch was saved to disk, so vibrations stay off in the new run and the next call adds
    // nothing.
    Restart();
    VibrationsManager::VibrateStrong();
    EXPECT_THAT(services.haptics->vibrations, ElementsAre(30ms, 100ms));
}

} // namespace
} // namespace TarvexSdk
