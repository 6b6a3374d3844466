#pragma once

#include "Engine/Core/Color.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A layout that is missing or cannot be understood.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a layout says about one element. A value that is not of the kind asked for throws `LayoutError`.
class Attributes {
public:
    void Set(std::string name, std::string value) { _values[std::move(name)] = std::move(value); }

    std::optional<std::string> String(std::string_view name) const;
    std::optional<float> Number(std::string_view name) const;

    /// The enum's value at whose place the attribute's word stands among the words.
    template <class Enum>
    std::optional<Enum> Choice(std::string_view name, std::initializer_list<std::string_view> words) const {
        const auto text = String(name);
        return text ? std::optional(Enum(ParseChoice(*text, words))) : std::nullopt;
    }

    /// Refuses what is not finite, or larger than any screen has use for.
    static float ParseNumber(std::string_view text);
    /// "#rrggbb" or "#rrggbbaa".
    static Color ParseColor(std::string_view text);
    static int ParseChoice(std::string_view text, std::initializer_list<std::string_view> words);

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace Engine
