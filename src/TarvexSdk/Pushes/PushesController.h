#pragma once

#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Pushes {

/// Schedules the reminders anew whenever it initialises, on Android only, and reports a tap on one.
class PushesController : public TarvexSdkController {
public:
    static void SendPushes();
    /// Reports the notification that opened the application, once for each process.
    static void CheckPressedPushes();
    static void RemoveAllNotifications();

    /// Registers the channel, then schedules.
    static void InitAndroid();
    static void SendAndroidPush();
    /// The intent data of one scheduled notification: the id, "|" and a new GUID.
    static std::string GetUniqueId(std::string_view id);

    /// Reminders are not scheduled on that platform.
    static void SendIosPush() {}
    /// The game never asks for the permission itself.
    static void AskAndroidPermission() {}

private:
    void Init() override;
    void OnPause(bool paused) override;
};

} // namespace TarvexSdk::Pushes
