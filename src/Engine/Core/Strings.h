#pragma once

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

} // namespace Engine
