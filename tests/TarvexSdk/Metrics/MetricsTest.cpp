/*
 * Follows events from MetricsManager's queue to the body that a local server receives, and checks
 * what becomes of them when the upload fails, hangs or has no address. MetricsController starts
 * the uploads on its timer, at pause and at quit, while some tests call FlushAsync themselves.
 * QueuedMetrics shows what still waits and Batches what has reached the server, so together they
 * tell where an event is. WaitOnline is used where a transfer has to end, and Wait where only game
 * time should pass.
 */
#include "Support/OnlineTest.h"
#include "Support/SdkSupport.h"
#include "TarvexSdk/Metrics/GlobalExceptionController.h"
#include "TarvexSdk/Metrics/MetricsController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Metrics/MetricsMediator.h"
#include "TarvexSdk/Metrics/MetricsSettingsService.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/Json.h"

namespace TarvexSdk::Metrics {
namespace {

using namespace testing;
using Progress::ProgressManager;
using Support::LoopbackServer;
using Support::QueuedMetrics;

class MetricsTest : public OnlineTest {
protected:
    /// The types of the events in each batch that has reached the server.
    std::vector<std::vector<std::string>> Batches() const {
        // Each request gives one inner list, in order of arrival, so an upload without events
        // would show as an empty list.
        std::vector<std::vector<std::string>> batches;
        for (const auto& request : metrics.Requests()) {
            const Json body = Json::parse(request.body);
            batches.emplace_back();
            for (const Json& event : body["Metrics"])
                batches.back().push_back(event["Type"]);
        }
        return batches;
    }

    static MetricsController& SpawnController(const std::string& sceneName = {}) {
        return Spawn<MetricsController>(
            {}, [&](MetricsController& controller) { controller.SceneName = sceneName; });
    }
};

TEST_F(MetricsTest, ABatchHasExactlyTheWireForm) {
    // The stored location supplies the country, so no lookup is sent, as the last check confirms.
    ProgressManager::SetString("x_location_info", R"({"CountryName":"Sweden"})");
    // Playtime is cut to whole seconds: 59.9 is sent as 59.
    MetricsManager::SetGlobalPlaytime(59.9f);
    // The byte \xff isn't valid UTF-8 and is sent as the replacement character, so one bad text
    // can't spoil the whole batch.
    MetricsManager::AddEvent("Plain", "sub", "val\xff");
    // Parameters keep the order given, b before a, and travel as JSON inside a JSON string, so a
    // quote in a value is escaped twice. With no parameters argument the text is empty, but an
    // explicit nullopt gives "null".
    MetricsManager::AddEvent("Mapped", MetricParameters{{"b", "1"}, {"a", "\""}});
    MetricsManager::AddEvent("Unmapped", std::nullopt);
    // Separates the events' times from the batch's: events keep 12:00:00, when they were added,
    // while the batch has 12:00:01.25, when it was sent. The two are also written differently,
    // with +00:00 and with Z.
    Clock::SkipUtc(1.25s);
    RunDetached(MetricsManager::FlushAsync());
    WaitOnline(1);

    ASSERT_THAT(metrics.Requests(), SizeIs(1));
    const LoopbackServer::Request request = metrics.Requests()[0];
    EXPECT_EQ(request.method + " " + request.path + " " + request.contentType,
              "POST /metrics/add application/json");
    const std::string stamp = R"({"DateTime":"2027-01-15T12:00:00.0000000+00:00",)";
    EXPECT_EQ(
        request.body,
        R"({"AppId":"test.app","UserId":")" + ProgressManager::GetString("user_id") + R"(","Session":")" +
            MetricsSettingsService::SessionId() +
            R"(","Country":"Sweden","Platform":"Android","Version":")" FORECOURT_VERSION
            R"(","DateTime":"2027-01-15T12:00:01.2500000Z","Metrics":[)" +
            stamp +
            R"("Type":"Plain","SubType":"sub","Value":"val�","ParametersValue":"","CurrentPlaytime":59},)" +
            stamp +
            R"("Type":"Mapped","SubType":"","Value":"",)"
            R"("ParametersValue":"{\"b\":\"1\",\"a\":\"\\\"\"}","CurrentPlaytime":59},)" +
            stamp +
            R"("Type":"Unmapped","SubType":"","Value":"","ParametersValue":"null","CurrentPlaytime":59}]})");
    EXPECT_THAT(ProgressManager::GetString("user_id"), SizeIs(36));
    EXPECT_THAT(geolocation.Requests(), IsEmpty());
}

TEST_F(MetricsTest, UploadsEveryFifteenSecondsAtPauseAndAtQuitButNeverAnEmptyBatch) {
    auto& first = SpawnController("Loader");
    Frame();
    first.GetObject().Destroy();
    Frame();
    // This second controller finds metrics already running, which logs the one message counted
    // below, and adds a scene load but no second launch or start.
    SpawnController("Design");
    WaitOnline(14.5);
    EXPECT_THAT(Batches(), IsEmpty());
    // At 54.5 s the turns at 15, 30 and 45 s have passed, but only the first had events to send.
    // The pause and the quit then each send their own batch without waiting for the timer.
    WaitOnline(40);
    Runtime::Pause();
    Http::FinishTransfers();
    Runtime::Resume();
    runtime->Quit();
    EXPECT_THAT(Batches(),
                ElementsAre(ElementsAre("FirstLaunch", "GameStart", "SceneLoad", "SceneDestroy", "SceneLoad"),
                            ElementsAre("GamePause"), ElementsAre("GameEnd", "SceneDestroy")));
    EXPECT_EQ(log.Count("MetricsService already initialized"), 1);
}

TEST_F(MetricsTest, TheNewestFiftyOfAFailedUploadComeAgainWithTheNext) {
    metrics.Answer(500);
    SpawnController();
    Frame();
    // With the launch and the start these make the 80 events of the first batch. Its failure keeps
    // the newest 50, "28" to "77", and puts the failure's own event before them, so the next batch
    // has 51.
    for (int i = 0; i < 78; ++i)
        MetricsManager::AddEvent(std::to_string(i));
    WaitOnline(17);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[metrics] HTTP status 500")));

    // Only the status decides: a reply that can't be parsed still counts as success.
    metrics.Answer(200, "\x01 not even JSON");
    // Passes the turns at 30 s and 45 s. The first empties the queue, so the second sends nothing
    // and there are two batches.
    WaitOnline(32);
    ASSERT_THAT(Batches(), ElementsAre(SizeIs(80), SizeIs(51)));
    EXPECT_EQ(Batches()[1][0], "FailedToPushMetrics");
    EXPECT_EQ(Batches()[1][1], "28");
    EXPECT_EQ(Batches()[1].back(), "77");
}

TEST_F(MetricsTest, FramesAndTheQuitGoOnWhileTheServerHangs) {
    ProgressManager::SetString("x_location_info", "{}");
    metrics.Fail(LoopbackServer::Fault::Hang);
    SpawnController();
    // Runs frames until the upload is on its way, so that the next event is queued behind a
    // transfer that hangs.
    while (metrics.Requests().empty())
        Frame();
    MetricsManager::AddEvent("Meanwhile");
    // Several upload turns pass, yet the event stays queued: no second upload starts while one is
    // under way.
    Wait(60);
    // A frame that had waited for the server would have seen the transfer time out, and logged that.
    EXPECT_THAT(QueuedMetrics(), ElementsAre("Meanwhile"));
    // Quitting doesn't wait for the hanging transfer's turn to end; what is queued still goes out
    // in a batch of its own.
    runtime->Quit();
    EXPECT_THAT(Batches().back(), ElementsAre("Meanwhile", "GameEnd"));
}

TEST_F(MetricsTest, AResetConnectionCountsAsAFailedUpload) {
    metrics.Fail(LoopbackServer::Fault::Reset);
    MetricsManager::AddEvent("Kept");
    RunDetached(MetricsManager::FlushAsync());
    WaitOnline(2);
    EXPECT_THAT(QueuedMetrics(), ElementsAre(StartsWith("FailedToPushMetrics "), "Kept"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(MetricsTest, WithEmptyAddressesBatchesAreDroppedWithoutAnError) {
    TarvexSdkManager::SetSdkSettings({.MetricsUrl = "", .GeolocationUrl = ""});
    SpawnController();
    WaitOnline(16);
    EXPECT_THAT(QueuedMetrics(), IsEmpty());
    // The batch's body is found in the log, with "Unknown" as the country since there is no
    // address to ask.
    EXPECT_TRUE(log.Has(R"("Country":"Unknown")"));
}

TEST_F(MetricsTest, ALaterRunKeepsTheUserAndThePlaytimeAndIsNoFirstLaunch) {
    // Saves to disk, so that the user and the playtime outlive the Restart below.
    UseDiskSave();
    StartOnline();
    SpawnController();
    Frame();
    EXPECT_EQ(
        QueuedMetrics()[0],
        R"(FirstLaunch {"DeviceModel":"Test phone","DeviceName":"Tester's phone","OperatingSystem":"Android 14",)"
        R"("Screen":{"Width":540,"Height":1080,"RefreshRate":"60","Dpi":320.0}})");
    WaitOnline(11);
    const std::string user = MetricsSettingsService::GetUserId();

    // With another seed a newly drawn id would be expected to differ, so an equal id shows that
    // the stored one was read.
    launch.seed = 2;
    Restart();
    StartOnline();
    SpawnController();
    Frame();
    EXPECT_THAT(QueuedMetrics(), ElementsAre("GameStart"));
    EXPECT_EQ(MetricsManager::Queued()[0].CurrentPlaytime, 10);
    EXPECT_EQ(MetricsSettingsService::GetUserId(), user);
}

TEST_F(MetricsTest, ExceptionsAndAnalyticsFailuresBecomeMetrics) {
    Spawn<GlobalExceptionController>();
    Frame();
    // An ordinary error makes no metric; only the exception after it does.
    Log::Error("tag", "only an error");
    Log::Exception("boom", "a tween");
    log.TakeErrors();
    // The first argument names the analytics event; the other two become the metric's type and
    // subtype. An event with a name only, like "lost", uses it as the type.
    MetricsMediator::LogEvent("step", "Train", "gas");
    // The metric is queued even though analytics throws, and the failure adds a metric of its own.
    services.analytics->isBroken = true;
    MetricsMediator::LogEvent("lost");

    EXPECT_THAT(QueuedMetrics(),
                ElementsAre("GlobalException boom a tween", "Train gas", "lost",
                            MatchesRegex("MetricsMediatorError lost .*analytics is broken")));
    ASSERT_THAT(services.analytics->events, SizeIs(1));
    EXPECT_EQ(services.analytics->events[0].name, "step");
}

} // namespace
} // namespace TarvexSdk::Metrics
