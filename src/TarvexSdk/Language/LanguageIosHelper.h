#pragma once

#include "TarvexSdk/Language/LanguageCode.h"

namespace TarvexSdk::Language {

class LanguageIosHelper {
public:
    /// The language's two-letter ISO 639-1 code; "en" for a value that has none.
    static std::string_view GetIosCode(LanguageCode code);
};

} // namespace TarvexSdk::Language
