/*
 * Schedules the reminders as notifications and reports taps on them. Init restores the player's
 * switch, cancels or schedules, then looks for a tap; a return from pause only looks for one. The
 * two halves meet in the intent data, which GetUniqueId writes at scheduling and
 * CheckPressedPushes splits again.
 */
#include "TarvexSdk/Pushes/PushesController.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/Strings.h"
#include "Platform/Notifications.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Pushes/PushesManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace TarvexSdk::Pushes {
namespace {

constexpr auto ChannelId = "default_channel";

struct State {
    bool _isInitialized = false;
    std::vector<std::string> _trackedIds;
};

Platform::Notifications& Service() {
    return *Services().notifications;
}

// The delay counts from now: with 3600 s a start at 10:00 sets 11:00, and another at 10:30
// replaces it with 11:30.
Platform::Notification NotificationFor(const Push& push) {
    const Color color = push.AndroidSmallIconColor;
    return {.title = push.Title,
            .text = ListExtensions::RandomOrDefault(push.Texts),
            .fireTime = Clock::LocalNow() + push.FireDelay,
            .repeatInterval = push.RepeatDelay,
            .badgeNumber = 1,
            .autoCancel = true,
            .group = "default",
            .smallIcon = push.AndroidSmallIcon,
            .largeIcon = push.AndroidBigIcon,
            .color = {color.r, color.g, color.b, color.a},
            .intentData = PushesController::GetUniqueId(push.Id)};
}

} // namespace

void PushesController::Init() {
    // Has to come first: the switch reads as off until it is restored, and SendPushes would cancel
    // everything.
    PushesManager::Init();
    SendPushes();
    CheckPressedPushes();
}

void PushesController::OnPause(bool paused) {
    if (!paused)
        CheckPressedPushes();
}

void PushesController::SendPushes() {
    if (!PushesManager::IsPushesEnable())
        return RemoveAllNotifications();
    bool& isInitialized = Slot<State>()._isInitialized;
    if (Services().device.IsAndroid()) {
        if (isInitialized)
            SendAndroidPush();
        else
            InitAndroid();
    }
    isInitialized = true;
}

void PushesController::CheckPressedPushes() {
    const auto intent = Service().LastIntent();
    if (!intent || intent->intentData.empty())
        return;
    // "daily|1234" gives "daily" to report and "1234" to remember. An id must not contain "|", or
    // just its first part is reported.
    const auto parts = Split(intent->intentData, '|');
    auto& tracked = Slot<State>()._trackedIds;
    // The same intent can be read again after a pause, so a tap already reported is skipped.
    if (Contains(tracked, parts.back()))
        return;
    tracked.emplace_back(parts.back());
    Metrics::MetricsManager::AddEvent("ClickOnPush", parts.front(), intent->text);
}

void PushesController::RemoveAllNotifications() {
    Service().CancelAll();
}

void PushesController::InitAndroid() {
    Service().RegisterChannel(
        {ChannelId, "Default Channel", "Generic notifications", Platform::NotificationImportance::Default});
    SendAndroidPush();
}

void PushesController::SendAndroidPush() {
    // Without this, each new start would add a second set of reminders.
    RemoveAllNotifications();
    // Condition must hold a function, as calling an empty one throws.
    for (const Push& push : PushesManager::AllPushes())
        if (push.Condition())
            Service().Send(NotificationFor(push), ChannelId);
}

std::string PushesController::GetUniqueId(std::string_view id) {
    return fmt::format("{}|{}", id, Random::NewGuid());
}

} // namespace TarvexSdk::Pushes
