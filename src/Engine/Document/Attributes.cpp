/*
 * Keeps what a layout says as text, and reads it as a number, colour or choice only when asked. A
 * missing name gives none, while a value of the wrong form throws, so callers can put a default in
 * place of the first without hiding the second.
 */
#include "Engine/Document/Attributes.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LargestNumber = 10'000;

} // namespace

std::optional<std::string> Attributes::String(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<float> Attributes::Number(std::string_view name) const {
    const auto text = String(name);
    return text ? std::optional(ParseNumber(*text)) : std::nullopt;
}

float Attributes::ParseNumber(std::string_view text) {
    const auto value = Engine::ParseNumber<float>(text);
    // `from_chars` also accepts "nan" and "inf". The size test catches infinity, but every
    // comparison with NaN is false, so that needs its own test.
    if (!value || std::isnan(*value) || std::abs(*value) > LargestNumber)
        throw LayoutError(fmt::format("\"{0}\" is not a number from -{1} to {1}", text, LargestNumber));
    return *value;
}

Color Attributes::ParseColor(std::string_view text) {
    const bool hasForm = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    const auto value = hasForm ? Engine::ParseNumber<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!value)
        throw LayoutError(fmt::format("\"{}\" is not a colour", text));
    // For "#ff000080" the shift leaves ff0000, and the low byte 80 gives an alpha of 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Color::Hex(*value) : Color::Hex(*value >> 8, float(*value & 255) / 255);
}

// The result is a place in the list, so the words must stand in the order of the enum's values,
// counted from 0.
int Attributes::ParseChoice(std::string_view text, std::initializer_list<std::string_view> words) {
    const auto* found = std::ranges::find(words, text);
    if (found == words.end())
        throw LayoutError(fmt::format("\"{}\" is not one of {}", text, fmt::join(words, ", ")));
    return int(found - words.begin());
}

} // namespace Engine
