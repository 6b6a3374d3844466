/*
 * Asks the analytics service to check its dependencies, and finishes the setup only when they are
 * available. The answer is posted to the main thread, where the app is kept in a shared slot,
 * crash collection is turned on and a login event is logged.
 */
#include "TarvexSdk/Analytics/AnalyticsSdkController.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/MainThread.h"
#include "Platform/Analytics.h"
#include "TarvexSdk/Metrics/MetricsManager.h"

namespace TarvexSdk::Analytics {
namespace {

/// Not in the controller, whose scene may be gone when the service answers.
struct State {
    Platform::AnalyticsApp* _app = nullptr;
};

void OnDependenciesChecked(Platform::DependencyStatus status) {
    // With any other status no app is stored and crash collection is not switched on here.
    if (status != Platform::DependencyStatus::Available) {
        const std::string text =
            fmt::format("Could not resolve all AnalyticsSdk dependencies: {}", NameOf(status));
        Log::Error("AnalyticsSdk", text);
        Log::Error("Tarvex", text);
        return;
    }
    Platform::Analytics& analytics = *Services().analytics;
    Slot<State>()._app = &analytics.DefaultApp();
    analytics.SetCrashCollectionEnabled(true);
    analytics.SetUncaughtExceptionsFatal(true);
    analytics.LogEvent(Platform::Analytics::LoginEvent, {});
}

} // namespace

void AnalyticsSdkController::Init() {
    // Covers the request for the check; the posted step runs outside this block.
    try {
        Services().analytics->CheckAndFixDependencies(
            [mainThread = MainThread::Get()](Platform::DependencyStatus status) {
                mainThread.Post([status] { OnDependenciesChecked(status); });
            });
    } catch (const std::exception& error) {
        Log::Error("AnalyticsSdk", FullText(error));
        Metrics::MetricsManager::AddEvent("InitAnalyticsSdkError", FullText(error));
    }
}

} // namespace TarvexSdk::Analytics
