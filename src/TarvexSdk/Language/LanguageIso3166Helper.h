#pragma once

#include "TarvexSdk/Language/LanguageCode.h"

namespace TarvexSdk::Language {

class LanguageIso3166Helper {
public:
    /// The language for a three-letter country code in either case; English for a country that has none.
    static LanguageCode GetDefaultCountryLanguage(std::string_view countryCode);
};

} // namespace TarvexSdk::Language
