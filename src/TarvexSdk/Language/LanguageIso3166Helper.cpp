/*
 * Finds a country's language by searching a table of country codes grouped by language. The first
 * row that holds the code wins.
 */
#include "TarvexSdk/Language/LanguageIso3166Helper.h"

#include "Engine/Core/Strings.h"

#include <algorithm>
#include <array>

namespace TarvexSdk::Language {
namespace {

// A row holds up to ten codes; the places left over are empty strings.
struct Row {
    LanguageCode language;
    std::array<std::string_view, 10> countries;
};

// Codes must be in lower case here, because the search lowers its input and then compares exactly.
constexpr Row Table[] = {
    {LanguageCode::Eng, {"eng"}},
    {LanguageCode::Rus, {"abk", "rus", "arm", "aze", "blr", "kaz", "kwt", "mng", "tkm", "uzb"}},
    {LanguageCode::Deu, {"bel", "deu", "che", "nld"}},
    {LanguageCode::Fra, {"guf", "puf", "atf"}},
    {LanguageCode::Ind, {"idn"}},
    {LanguageCode::Ita, {"ita"}},
    {LanguageCode::Jpn, {"jpn"}},
    {LanguageCode::Kor, {"kor"}},
    {LanguageCode::Pol, {"pol"}},
    {LanguageCode::Por, {"bra", "prt"}},
    {LanguageCode::Ron, {"ron", "rou"}},
    {LanguageCode::Spa, {"cri", "mex", "pry", "pri", "esp", "spa"}},
    {LanguageCode::Swe, {"swe"}},
    {LanguageCode::Tha, {"tha"}},
    {LanguageCode::Ukr, {"ukr"}},
    {LanguageCode::Zho, {"zho", "chn", "hkg"}},
};

} // namespace

LanguageCode LanguageIso3166Helper::GetDefaultCountryLanguage(std::string_view countryCode) {
    const std::string code = Engine::ToLower(countryCode);
    // An empty code would equal the unfilled places of a row, so it must not take part in the
    // search. "CHE" becomes "che" and is found in the German row.
    for (const Row& row : Table)
        if (!code.empty() && std::ranges::count(row.countries, code) > 0)
            return row.language;
    return LanguageCode::Eng;
}

} // namespace TarvexSdk::Language
