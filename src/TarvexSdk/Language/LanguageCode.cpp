/*
 * Converts languages to names and back through one table indexed by the enum's number; both
 * lookups share the range check of LanguageNumbered.
 */
#include "TarvexSdk/Language/LanguageCode.h"

#include <algorithm>
#include <array>

namespace TarvexSdk::Language {
namespace {

// Must keep the enum's order, as a name's position is its language's number.
constexpr std::array<std::string_view, LanguageCount> Names = {"Eng", "Rus", "Zho", "Deu", "Spa", "Fra",
                                                               "Ind", "Ita", "Jpn", "Kor", "Pol", "Por",
                                                               "Ron", "Swe", "Tha", "Ukr"};

} // namespace

std::string_view NameOf(LanguageCode code) {
    // A negative value wraps to a huge index, so one comparison rejects both ends.
    const auto index = std::size_t(code);
    return index < Names.size() ? Names[index] : "Unknown";
}

std::optional<LanguageCode> LanguageNamed(std::string_view name) {
    // A name that is not found gives the position 16, which LanguageNumbered turns into none.
    return LanguageNumbered(std::ranges::find(Names, name) - Names.begin());
}

std::optional<LanguageCode> LanguageNumbered(long long number) {
    if (number < 0 || number >= LanguageCount)
        return std::nullopt;
    return static_cast<LanguageCode>(number);
}

} // namespace TarvexSdk::Language
