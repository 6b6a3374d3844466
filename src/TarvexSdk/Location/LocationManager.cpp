/*
 * Finds the player's country and the language that goes with it. A stored answer is used first;
 * otherwise the geolocation service is asked, and a usable answer is stored, so later calls need
 * no request. GetCountryAsync wraps the lookup and turns its exceptions into a default location.
 */
#include "TarvexSdk/Location/LocationManager.h"

#include "Engine/Http/Http.h"
#include "TarvexSdk/Language/LanguageIso3166Helper.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/Json.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Location {
namespace {

using Language::LanguageCode;
using Progress::ProgressManager;

constexpr std::string_view LocationKey = "x_location_info";

/// What the geolocation service's answer says of the place.
struct CountryJson {
    std::string country_name;
    std::string city;
    std::string country_code_iso3;

    // Absent members become empty strings, which leaves it to ReadAnswer to decide whether the
    // answer is usable. Malformed JSON throws.
    static CountryJson Parse(const std::string& text) {
        const Json json = Json::parse(text);
        return {Member<std::string>(json, "country_name", {}), Member<std::string>(json, "city", {}),
                Member<std::string>(json, "country_code_iso3", {})};
    }
};

// Absent members take defaults, and a language number outside the enum becomes English. The caller
// must have checked that something is stored, as an empty string is not valid JSON.
LocationInfo ReadStored() {
    const Json json = Json::parse(ProgressManager::GetString(LocationKey));
    return {Member(json, "CountryName", LocationInfo().CountryName),
            Member<std::string>(json, "CountryIso3166Code", {}),
            Language::LanguageNumbered(Member(json, "DefaultLanguage", 0LL)).value_or(LanguageCode::Eng)};
}

// The language goes in as its enum number, which ReadStored checks on the way back. The member
// names must match there too.
void Store(const LocationInfo& location) {
    ProgressManager::SetString(LocationKey,
                               CompactText({{"CountryName", location.CountryName},
                                            {"CountryIso3166Code", location.CountryIso3166Code},
                                            {"DefaultLanguage", int(location.DefaultLanguage)}}));
}

} // namespace

// An answer without a country name is logged and not stored, so the next lookup asks the service
// again. One with a name but an unlisted country code is stored with English.
LocationInfo LocationManager::ReadAnswer(const std::string& text) {
    const CountryJson country = CountryJson::Parse(text);
    if (country.country_name.empty()) {
        Log::Error("metrics country empty", text);
        return {};
    }
    LocationInfo location{
        country.country_name, country.country_code_iso3,
        Language::LanguageIso3166Helper::GetDefaultCountryLanguage(country.country_code_iso3)};
    Store(location);
    return location;
}

// Callers get a location in place of an exception from a failed parse or request, and cannot tell
// it from an unknown country.
Task<LocationInfo> LocationManager::GetCountryAsync() {
    try {
        co_return co_await GetLocationInfoAsync();
    } catch (const std::exception&) {
        co_return LocationInfo();
    }
}

// The stored place is tried before the settings are read, so it still serves when no host is
// configured.
Task<LocationInfo> LocationManager::GetLocationInfoAsync() {
    if (!ProgressManager::GetString(LocationKey).empty())
        co_return ReadStored();
    const std::string host = TarvexSdkManager::SdkSettings().GeolocationUrl;
    // An empty host turns the lookup off without an error in the log.
    if (host.empty())
        co_return LocationInfo();
    // The limit of 500 ms bounds how long the caller waits for its language.
    const HttpResponse response = co_await Http::Fetch({host + "/json/"}, 500ms);
    if (response.error.empty())
        co_return ReadAnswer(response.text);
    // A failed request is logged and nothing is stored, so a later call may still succeed.
    Log::Error("metrics country", response.error);
    co_return LocationInfo();
}

} // namespace TarvexSdk::Location
