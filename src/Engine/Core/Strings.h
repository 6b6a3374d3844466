#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Changes the letters A to Z only.
std::string ToLower(std::string_view text);

/// The pieces between the separators, empty ones included: always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A path as it stands in a URL: every byte but letters, digits and "/.-_" becomes "%" and two hex digits.
std::string PercentEncoded(std::string_view path);

/// The number that the whole text is, with no blank or plus sign; none for any other text, and for a number
/// that the type cannot hold. An integer may be given a base.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, std::same_as<int> auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Engine
