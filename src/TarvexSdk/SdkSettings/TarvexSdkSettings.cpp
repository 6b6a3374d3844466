/*
 * Turns the settings text into a `TarvexSdkSettings`. `Parse` starts from the struct's defaults
 * and hands each current value to `Member` as the fallback, so a key replaces its default just
 * where the text holds it. The `Read` overloads do the same for the nested sections.
 */
#include "TarvexSdk/SdkSettings/TarvexSdkSettings.h"

#include "Engine/Core/Errors.h"
#include "TarvexSdk/Scripts/Json.h"

#include <array>

namespace TarvexSdk::SdkSettings {
namespace {

// Takes the enum's number or its name, so 2 and "Android" both give `Android`. The names must keep
// the enum's order, as the index is cast to it.
TermsFlowTarget TargetOf(const Json& value) {
    constexpr std::array Names = {"Disable", "Both", "Android", "Ios", "FullMediation"};
    for (std::size_t number = 0; number < Names.size(); ++number)
        if (value == number || value == Names[number])
            return static_cast<TermsFlowTarget>(number);
    throw Engine::InvalidOperationError("Unknown EnableTermsFlow " + CompactText(value));
}

void Read(const Json& json, TermsFlowSettings& settings) {
    if (const Json target = Member(json, "EnableTermsFlow", Json()); !target.is_null())
        settings.EnableTermsFlow = TargetOf(target);
    settings.AskIosUserTracking = Member(json, "AskIosUserTracking", settings.AskIosUserTracking);
}

void Read(const Json& json, AttributionSettings& settings) {
    settings.androidSdkKey = Member(json, "androidSdkKey", settings.androidSdkKey);
    settings.iosSdkKey = Member(json, "iosSdkKey", settings.iosSdkKey);
}

} // namespace

std::optional<TarvexSdkSettings> TarvexSdkSettings::Parse(std::string_view text) {
    // Parsing a blank text would throw, so it becomes null first and shares the exit of a literal
    // `null`.
    const Json json = text.find_first_not_of(" \t\r\n") == text.npos ? Json() : Json::parse(text);
    if (json.is_null())
        return std::nullopt;
    TarvexSdkSettings settings;
    settings.AppId = Member(json, "AppId", settings.AppId);
    settings.MetricsUrl = Member(json, "MetricsUrl", settings.MetricsUrl);
    settings.GeolocationUrl = Member(json, "GeolocationUrl", settings.GeolocationUrl);
    settings.PrivacyPolicyUrl = Member(json, "PrivacyPolicyUrl", settings.PrivacyPolicyUrl);
    settings.TermsOfServiceUrl = Member(json, "TermsOfServiceUrl", settings.TermsOfServiceUrl);
    // An absent section is read as an empty object, because looking up a key in null throws.
    Read(Member(json, "TermsFlowSettings", Json::object()), settings.TermsFlowSettings);
    Read(Member(json, "AttributionSettings", Json::object()), settings.AttributionSettings);
    return settings;
}

} // namespace TarvexSdk::SdkSettings
