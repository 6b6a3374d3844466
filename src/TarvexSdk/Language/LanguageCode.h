#pragma once

#include <optional>
#include <string_view>

namespace TarvexSdk::Language {

/// The numbers are stored in the save, and the names are part of resource paths.
enum class LanguageCode { Eng, Rus, Zho, Deu, Spa, Fra, Ind, Ita, Jpn, Kor, Pol, Por, Ron, Swe, Tha, Ukr };

inline constexpr int LanguageCount = 16;

std::string_view NameOf(LanguageCode code);
/// None for anything but the exact name of a language.
std::optional<LanguageCode> LanguageNamed(std::string_view name);
/// None for a number outside the enum.
std::optional<LanguageCode> LanguageNumbered(long long number);

} // namespace TarvexSdk::Language
