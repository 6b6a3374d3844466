#pragma once

#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Metrics {

/// Who sends the metrics.
struct MetricsSettings {
    std::string AppId;
    std::string Country;
    std::string UserId;
    std::string Platform;
    std::string Version;
    std::string Session;
};

class MetricsSettingsService {
public:
    /// Built on first use, after the country lookup, and kept for the process.
    static Task<MetricsSettings> GetSettings();
    /// A GUID for this process.
    static const std::string& SessionId();
    /// A GUID for this install, stored when it is first asked for.
    static std::string GetUserId();
    static const std::string& GetPlatform();
    static const std::string& GetVersion();
};

} // namespace TarvexSdk::Metrics
