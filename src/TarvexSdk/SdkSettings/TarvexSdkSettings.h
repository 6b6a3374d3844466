#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TarvexSdk::SdkSettings {

/// Which start-up path runs. The terms pop-up shows for `Both` and `Android` only.
enum class TermsFlowTarget { Disable, Both, Android, Ios, FullMediation };

struct TermsFlowSettings {
    TermsFlowTarget EnableTermsFlow = TermsFlowTarget::Both;
    bool AskIosUserTracking = false;
};

/// Keys of the attribution service. An empty key leaves the service alone on that platform.
struct AttributionSettings {
    std::string androidSdkKey;
    std::string iosSdkKey;
};

/// The settings resource. Its JSON keys are the names of these fields.
struct TarvexSdkSettings {
    std::string AppId = "example.tarvex.";
    /// The upload appends "add". Empty switches the upload off.
    std::string MetricsUrl = "https://tarvex.example/metrics/";
    /// The country lookup appends "/json/". Empty switches the lookup off.
    std::string GeolocationUrl = "https://tarvex.example";
    std::string PrivacyPolicyUrl = "https://tarvex.example/privacy-policy/APP/";
    std::string TermsOfServiceUrl = "https://tarvex.example/terms-and-conditions/";
    SdkSettings::TermsFlowSettings TermsFlowSettings;
    SdkSettings::AttributionSettings AttributionSettings;

    /// A key that is absent or null keeps its default. None for a text that is blank or `null`; a text that
    /// is malformed, or holds a value of the wrong kind, throws.
    static std::optional<TarvexSdkSettings> Parse(std::string_view text);
};

} // namespace TarvexSdk::SdkSettings
