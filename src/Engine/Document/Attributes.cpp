#include "Engine/Document/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr float LargestNumber = 10'000;

template <class Value, class... Base>
bool ReadWhole(std::string_view text, Value& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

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
    float value = 0;
    if (!ReadWhole(text, value) || std::isnan(value) || std::abs(value) > LargestNumber)
        throw LayoutError(fmt::format("\"{0}\" is not a number from -{1} to {1}", text, LargestNumber));
    return value;
}

Color Attributes::ParseColor(std::string_view text) {
    std::uint32_t value = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ReadWhole(text.substr(1), value, 16))
        throw LayoutError(fmt::format("\"{}\" is not a colour", text));
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

int Attributes::ParseChoice(std::string_view text, std::initializer_list<std::string_view> words) {
    const auto* found = std::ranges::find(words, text);
    if (found == words.end())
        throw LayoutError(fmt::format("\"{}\" is not one of {}", text, fmt::join(words, ", ")));
    return int(found - words.begin());
}

} // namespace Engine
