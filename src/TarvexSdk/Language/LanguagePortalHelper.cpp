/*
 * Compares the lowered code with "ru" as a whole, so "RU" gives Russian but "ru-RU" gives English.
 */
#include "TarvexSdk/Language/LanguagePortalHelper.h"

#include "Engine/Core/Strings.h"

namespace TarvexSdk::Language {

LanguageCode LanguagePortalHelper::GetLanguage(std::string_view portalCode) {
    return Engine::ToLower(portalCode) == "ru" ? LanguageCode::Rus : LanguageCode::Eng;
}

} // namespace TarvexSdk::Language
