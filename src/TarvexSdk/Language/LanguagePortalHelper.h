#pragma once

#include "TarvexSdk/Language/LanguageCode.h"

namespace TarvexSdk::Language {

class LanguagePortalHelper {
public:
    /// The language for a game portal's two-letter code: Russian for "ru", English for all else.
    static LanguageCode GetLanguage(std::string_view portalCode);
};

} // namespace TarvexSdk::Language
