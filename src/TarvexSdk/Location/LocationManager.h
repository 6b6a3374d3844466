#pragma once

#include "TarvexSdk/Language/LanguageCode.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Location {

/// A fresh one stands for a lookup that failed.
struct LocationInfo {
    std::string CountryName = "Unknown";
    /// Three letters, or empty.
    std::string CountryIso3166Code;
    Language::LanguageCode DefaultLanguage = Language::LanguageCode::Eng;
};

/// Tells which country the player is in. The first answer of the geolocation service is kept for good.
class LocationManager {
public:
    /// Never fails: any trouble gives the country "Unknown".
    static Task<LocationInfo> GetCountryAsync();
    /// Throws when the stored text or the service's answer cannot be parsed.
    static Task<LocationInfo> GetLocationInfoAsync();
    /// The place that the service's answer names, which is then stored. Throws when it cannot be parsed.
    static LocationInfo ReadAnswer(const std::string& text);
};

} // namespace TarvexSdk::Location
