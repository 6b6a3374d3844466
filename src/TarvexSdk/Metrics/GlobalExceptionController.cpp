/*
 * Listens to the engine's log and queues a "GlobalException" event, with message and origin, for
 * each entry of type Exception.
 */
#include "TarvexSdk/Metrics/GlobalExceptionController.h"

#include "TarvexSdk/Metrics/MetricsManager.h"

namespace TarvexSdk::Metrics {

void GlobalExceptionController::Init() {
    Log::Written().Add(this, [](const LogEntry& entry) {
        if (entry.type == LogType::Exception)
            MetricsManager::AddEvent("GlobalException", entry.message, entry.origin);
    });
}

} // namespace TarvexSdk::Metrics
