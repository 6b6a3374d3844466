#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/Text.h"

#include <pango/pangocairo.h>

namespace Engine {

inline constexpr std::string_view MainFontFamily = "Comfortaa";

/// Text that is shaped into lines, for the text module's own use.
class Paragraph {
public:
    /// `width` is where lines break if the style wraps; 0 for nowhere.
    Paragraph(std::string_view text, const TextStyle& style, float width);

    /// With the outline.
    Vec2 Size() const;
    float FontSize() const { return _fontSize; }
    bool Fits(Vec2 box) const;
    bool LacksGlyph() const;

    /// Makes the letters smaller until the text fits the box, as far as the style allows.
    void ShrinkInto(Vec2 box);

    /// Breaks the lines as early as it can without needing more of them, so that no word is left alone on the
    /// last.
    void Balance();

    SharedBitmap Paint() const;
    /// Only the inked part, in the middle of a square.
    SharedBitmap PaintSquare(int side) const;

private:
    void SetFontSize(float size);
    void PaintOutline(cairo_t* cairo) const;
    void PaintLetters(cairo_t* cairo) const;

    const TextStyle& _style;
    float _width;
    float _fontSize = 0;
    std::unique_ptr<PangoLayout, void (*)(void*)> _layout;
};

/// Whether a font of that family is installed.
bool IsFontInstalled(const std::string& family);

} // namespace Engine
