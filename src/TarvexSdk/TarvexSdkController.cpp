/*
 * Delays a component's `Init` until the SDK is ready, and turns a standard exception into a
 * metrics event plus an error log entry.
 */
#include "TarvexSdk/TarvexSdkController.h"

#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk {

// If the SDK is ready already, `Init` runs before `AfterStart`, otherwise after it. `InnerInit`
// catches its own errors, so the catch here serves registration and `AfterStart`.
void TarvexSdkController::Start() {
    try {
        TarvexSdkManager::WhenInitialized(this, [this] { InnerInit(); });
        AfterStart();
    } catch (const std::exception& error) {
        ReportFailure(error, FullText(error));
    }
}

void TarvexSdkController::InnerInit() {
    const std::string type = TypeName(typeid(*this));
    try {
        Log::Info("Start init " + type);
        Init();
        Log::Info("End init " + type);
    } catch (const std::exception& error) {
        ReportFailure(error, fmt::format("Failed to init {}, {}", type, error.what()));
    }
}

void TarvexSdkController::ReportFailure(const std::exception& error, std::string_view logText) const {
    Metrics::MetricsManager::AddEvent(
        "SdkControllerFailInit",
        Metrics::MetricParameters{{"Name", ToString()}, {"Exception", error.what()}});
    Log::Error("SdkControllerFailInit", logText);
}

} // namespace TarvexSdk
