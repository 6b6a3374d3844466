/*
 * Runs push scheduling against a fake notification service and checks what that fake holds
 * afterwards. Schedule() spawns another PushesController and gives it a frame, so a second call
 * repeats the scheduling over the result of the first. Taps go the other way: a test plants one in
 * the fake, pauses and resumes, then reads the queued metrics.
 */
#include "Support/EngineTest.h"
#include "Support/SdkSupport.h"
#include "Tarvex/PushesInitializerController.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Pushes/PushesController.h"
#include "TarvexSdk/Pushes/PushesManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Pushes {
namespace {

using namespace testing;
using Language::LanguageManager;

class PushesTest : public EngineTest {
protected:
    PushesTest() { TarvexSdkManager::CompleteInitialization(); }

    void Schedule() {
        Spawn<PushesController>();
        Frame();
    }

    Support::FakeNotifications& notifications = *services.notifications;
};

TEST_F(PushesTest, EachSceneMovesTheComebackReminderToFourHoursFromNow) {
    Spawn<Tarvex::PushesInitializerController>();
    // This list is set after the initializer is spawned, yet the intent data below must name
    // comeback, so it may not be what gets scheduled.
    PushesManager::SetPushes({{.Id = "too late"}});
    Schedule();
    // After the skip the first reminder would be due in 3 hours. Finding a single one at 4 hours
    // shows that it was replaced, not added to.
    Clock::SkipUtc(1h);
    Schedule();

    ASSERT_THAT(notifications.channels, SizeIs(1));
    ASSERT_THAT(notifications.scheduled, SizeIs(1));
    const auto& [reminder, channel] = notifications.scheduled[0];
    EXPECT_EQ(channel, notifications.channels[0].id);
    EXPECT_EQ(reminder.fireTime, Clock::LocalNow() + 4h);
    EXPECT_EQ(reminder.repeatInterval, 24h);
    EXPECT_THAT(reminder.text.value(), AnyOf(LanguageManager::GetTranslate("pushes.comeback-1").value(),
                                             LanguageManager::GetTranslate("pushes.comeback-2").value()));
    EXPECT_THAT(reminder.intentData, MatchesRegex("comeback\\|[-0-9a-f]{36}"));
}

TEST_F(PushesTest, TheConditionTheSwitchAndThePlatformEachKeepAReminderFromBeingScheduled) {
    bool isWanted = true;
    PushesManager::SetPushes({{.Id = "sometimes", .Condition = [&] { return isWanted; }}});
    const auto scheduledAfter = [&](const std::function<void()>& change) {
        change();
        Schedule();
        return notifications.scheduled.size();
    };
    EXPECT_EQ(scheduledAfter([] {}), 1u);
    EXPECT_EQ(scheduledAfter([&] { isWanted = false; }), 0u);
    EXPECT_EQ(scheduledAfter([&] { isWanted = true; }), 1u);
    EXPECT_EQ(scheduledAfter([] { PushesManager::SetPushesEnabled(false); }), 0u);
    // The platform changes before the switch goes back on and the condition still holds, so the
    // last 0 can come from the platform alone.
    Services().device.platformName = "Linux";
    EXPECT_EQ(scheduledAfter([] { PushesManager::SetPushesEnabled(true); }), 0u);
}

TEST_F(PushesTest, ATapIsReportedOnce) {
    Schedule();
    // Four taps give two metrics: repeated data is not reported again and empty data is no tap.
    // The reported id ends at the bar, or is the whole text without one.
    for (const char* intentData : {"comeback|1", "comeback|1", "", "plain"}) {
        notifications.tapped = {"Come back", intentData};
        Runtime::Pause();
        Runtime::Resume();
    }
    EXPECT_THAT(Support::QueuedMetrics(),
                ElementsAre("ClickOnPush comeback Come back", "ClickOnPush plain Come back"));
}

} // namespace
} // namespace TarvexSdk::Pushes
