#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A special font, or none: the game's own. Glyphs that it lacks come from the fallback fonts.
struct Font {
    std::string family;

    /// The font whose family the resource "NAME.font" names. Without that resource: none.
    static Font Load(std::string_view name);

    explicit operator bool() const { return !family.empty(); }
    bool operator==(const Font&) const = default;
};

} // namespace Engine
