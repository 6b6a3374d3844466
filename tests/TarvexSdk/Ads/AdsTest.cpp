/*
 * Drives the static AdsManager against a fake ad mediation whose callbacks the tests fire by hand,
 * and checks the answers, the queued metrics and the log. Requests go through Show or Repeat,
 * whose shared callback appends to results, while watches counts the manager's own event. A
 * service has to be installed first, by TryInstall or by the spawned retry controller, or requests
 * fail at once. Time moves only through Wait, Frame and the clock skips, so retry delays can be
 * checked to a fraction of a second.
 */
#include "Support/EngineTest.h"
#include "Support/SdkSupport.h"
#include "TarvexSdk/Ads/AdsManager.h"
#include "TarvexSdk/Ads/MediationAdsService.h"
#include "TarvexSdk/Ads/MediationRetryController.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Ads {
namespace {

using namespace testing;
using Support::QueuedMetrics;
using Result = AdWatchResult;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        AdsManager::AdWatchEvent().AddDetached([this] { ++watches; });
    }

    AdCallback Note() {
        return [this](Result result) { results.push_back(result); };
    }
    void Show(AdType type = AdType::Rewarded) { AdsManager::Show(type, &Detached(), Note(), "Test"); }
    void Repeat(CancellationToken token = {}, const Object* owner = &Detached()) {
        AdsManager::ShowWithRepeat(AdType::Rewarded, owner, Note(), "Test", token);
    }

    Support::FakeAdMediation& ads = *services.ads;
    std::vector<Result> results;
    int watches = 0;
};

TEST_F(AdsTest, WithoutAServiceEveryRequestFails) {
    Show();
    Repeat();
    AdsManager::ShowBanner();
    AdsManager::RefreshBanner();
    EXPECT_THAT(results, ElementsAre(Result::Failed, Result::Failed));
    EXPECT_EQ(watches, 0);
    // Four calls were made above, yet three entries are queued, each with the same error.
    EXPECT_THAT(QueuedMetrics(), AllOf(SizeIs(3), Each(StartsWith("Error AdsService is null"))));
    EXPECT_EQ(AdsManager::GetBannerRect(), Rect());
}

TEST_F(AdsTest, EachEndOfAnAdAnswersOnceAndOnlyTheNewestRequest) {
    MediationAdsService::TryInstall();
    EXPECT_EQ(ads.privacy, (Platform::AdPrivacySettings{true, true, true}));
    EXPECT_THAT(ads.extras, ElementsAre(Pair(_, "LDU")));
    // The next Show comes before any ad has ended and replaces this request, so its callback must
    // never run.
    AdsManager::Show(
        AdType::Rewarded, &Detached(), [](Result) { FAIL(); }, "Replaced");
    Show();
    ads.WatchToEnd();
    Show();
    ads.Skip();
    Show();
    ads.FailToShow();
    // An interstitial has no reward to earn, so its plain closing is answered as Skipped, the
    // fourth result below.
    Show(AdType::Interstitial);
    ads.interstitial.closed();
    ads.hasAd = false;
    Show();

    EXPECT_THAT(results, ElementsAre(Result::Rewarded, Result::Skipped, Result::Failed, Result::Skipped,
                                     Result::AdNotReady));
    // Each of the four ads that ended counts, even the one that failed to show. The last request
    // found no ad and was answered AdNotReady, which raises no event.
    EXPECT_EQ(watches, 4);
    EXPECT_EQ(ads.shown.back(), Platform::AdFormat::Interstitial);
    EXPECT_THAT(QueuedMetrics(), testing::Contains("AdImpressionFailedToShow Rewarded no video"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Ad <Rewarded> failed to show, error: no video")));
    // Readiness can't be asked for banners: the call throws instead of returning false.
    EXPECT_THROW(AdsManager::IsAdReady(AdType::Banner), InvalidOperationError);
}

TEST_F(AdsTest, ARepeatedRequestGivesUpAfterSixDelays) {
    MediationAdsService::TryInstall();
    ads.hasAd = false;
    Repeat();
    // Six delays of 2 s make 12 s, so nothing has been answered at 11.9 s and AdNotReady has
    // arrived by 12.1 s.
    Wait(11.9);
    EXPECT_THAT(results, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(results, ElementsAre(Result::AdNotReady));
    EXPECT_EQ(watches, 0);
    EXPECT_THAT(QueuedMetrics(),
                ElementsAre(_, "ShowAd Rewarded Test", "AdNotReadyAfterAllTries Rewarded Test"));
}

TEST_F(AdsTest, AResultThatComesDuringADelayIsDeliveredAtItsEndEvenWhenCancelled) {
    MediationAdsService::TryInstall();
    CancellationTokenSource cancellation;
    ads.hasAd = false;
    Repeat(cancellation.Token());
    // The first try at 0 s finds no ad. The next one at 2 s does, and the ad is watched to its end
    // at 2.5 s, in the middle of the delay that lasts until 4 s.
    ads.hasAd = true;
    Wait(2.5);
    ads.WatchToEnd();
    cancellation.Cancel();
    // This reaches 3.9 s, just before the delay ends. The result is held until then, and the
    // cancellation doesn't discard it because the ad has already been watched.
    Wait(1.4);
    EXPECT_THAT(results, IsEmpty());
    Wait(10);
    EXPECT_THAT(results, ElementsAre(Result::Rewarded));
    EXPECT_EQ(watches, 1);
    EXPECT_THAT(ads.shown, SizeIs(1));
}

TEST_F(AdsTest, ARequestThatIsCancelledOrLosesItsOwnerAsksNoMoreAndAnswersNothing) {
    MediationAdsService::TryInstall();
    CancellationTokenSource cancellation;
    SceneObject& owner = Spawn();
    ads.hasAd = false;
    // The first request is ended by its token, the second by the destruction of its owner.
    Repeat(cancellation.Token());
    Repeat({}, &owner);
    cancellation.Cancel();
    owner.Destroy();
    ads.hasAd = true;
    // 15 s is longer than the 12 s of all the delays, so a request still alive would have shown
    // the ad or given up. The last metric is still that of the request, so giving up wasn't
    // reported either.
    Wait(15);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(ads.shown, IsEmpty());
    EXPECT_EQ(QueuedMetrics().back(), "ShowAd Rewarded Test");
}

TEST_F(AdsTest, TheSameImpressionIsReportedOnceAMinute) {
    MediationAdsService::TryInstall();
    const Platform::AdImpression impression{0.015, Platform::AdNetwork::Partner,
                                            Platform::AdFormat::Rewarded};
    // The gap follows each opening, so the openings fall at 0, 30 and 61 s. The second is within a
    // minute of the first and is dropped; the third is 61 s after the last reported one and
    // passes, which leaves two metrics.
    for (const auto gap : {30s, 31s, 0s}) {
        ads.rewarded.opening(impression);
        Clock::SkipUtc(gap);
    }
    const std::string metric = R"(AdImpression {"ad_platform":"Mediation","ad_source":"Partner",)"
                               R"("ad_format":"REWARDED","value":"0.015","currency":"USD"})";
    EXPECT_THAT(QueuedMetrics(), ElementsAre(_, metric, metric));
    ASSERT_THAT(services.analytics->events, SizeIs(2));
    EXPECT_EQ(services.analytics->events[0].name, "ad_impression");
    // Parameters keep the order of the metric's JSON, so index 3 is the value. Here it is a
    // number, whereas the metric carries it as text.
    EXPECT_EQ(services.analytics->events[0].parameters.at(3), (Platform::AnalyticsParameter{"value", 0.015}));

    // A failure in analytics must not escape into the mediation's callback, which is what calls
    // the handler here.
    services.analytics->isBroken = true;
    EXPECT_NO_THROW(ads.interstitial.opening({}));
}

TEST_F(AdsTest, AFailedInitialisationIsTriedAgainAfterAMinuteAndThenAfterTwo) {
    frameSeconds = 0.1;
    TarvexSdkManager::CompleteInitialization();
    auto& retry = Spawn<MediationRetryController>();
    Frame();
    // The wait doubles after each failure. At 59 s, or 119 s in the second round, no new build has
    // been made; one second later there is exactly one more.
    for (const int seconds : {60, 120}) {
        const int builds = ads.builds;
        ads.initialized(false, "offline");
        Wait(seconds - 1);
        EXPECT_EQ(ads.builds, builds);
        // The service is installed although its initialisation failed, so the answer is AdNotReady
        // and not Failed.
        Show();
        Wait(1);
        EXPECT_EQ(ads.builds, builds + 1);
    }
    EXPECT_THAT(results, ElementsAre(Result::AdNotReady, Result::AdNotReady));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    ads.initialized(true, "");
    // 240 s would be the next doubled wait. After a success the controller has switched itself off
    // instead.
    Wait(240);
    EXPECT_FALSE(retry.IsEnabled());
}

TEST_F(AdsTest, ABannerIsPlacedByPresetOrInDensityIndependentPixels) {
    MediationAdsService::TryInstall();
    // With no banner yet the position isn't kept for later; the call only logs.
    AdsManager::SetBannerPosition(BannerPosition::Up);
    EXPECT_TRUE(log.Has("current banner is null"));
    AdsManager::ShowBanner();
    AdsManager::SetBannerPosition(BannerPosition::Up);
    EXPECT_EQ(ads.banner->anchor, Platform::BannerAnchor::TopCenter);
    // The offset is given in pixels and measured from the top left corner. The expected position
    // is half of it with the fraction cut off: 101 / 2 gives 50 and 51 / 2 gives 25.
    AdsManager::SetBannerPosition(BannerPosition::Up, Vec2(101, 51));
    EXPECT_EQ(ads.banner->anchor, Platform::BannerAnchor::TopLeft);
    EXPECT_EQ(AdsManager::GetBannerRect(), (Rect{50, 25, 320, 50}));
    EXPECT_THROW(AdsManager::SetBannerPosition(BannerPosition(5)), InvalidOperationError);

    AdsManager::HideBanner();
    EXPECT_FALSE(ads.banner->isActive);
    // Hiding keeps the banner object, and a refresh makes the same one active again.
    AdsManager::RefreshBanner();
    EXPECT_TRUE(ads.banner->isActive);
    ads.banner->listener.failed(Platform::AdError::NoFill);
    EXPECT_EQ(QueuedMetrics().back(), "AdImpressionFailedToLoad Banner NoFill");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

} // namespace
} // namespace TarvexSdk::Ads
