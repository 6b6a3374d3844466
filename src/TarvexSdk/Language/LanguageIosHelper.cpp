/*
 * Looks up a language's code in a table that must keep the enum's order, since the enum's number
 * is the index.
 */
#include "TarvexSdk/Language/LanguageIosHelper.h"

#include <array>

namespace TarvexSdk::Language {

std::string_view LanguageIosHelper::GetIosCode(LanguageCode code) {
    static constexpr std::array<std::string_view, LanguageCount> Codes = {
        "en", "ru", "zh", "de", "es", "fr", "id", "it", "ja", "ko", "pl", "pt", "ro", "sv", "th", "uk"};
    // The unsigned cast makes a negative value too large for the table.
    const auto index = std::size_t(code);
    return index < Codes.size() ? Codes[index] : "en";
}

} // namespace TarvexSdk::Language
