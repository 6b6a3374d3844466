/*
 * Holds a text and paints it with its optional plate, whose bounds come from the same rectangle
 * and style as the letters.
 */
#include "Engine/Canvas/Label.h"

namespace Engine {

void Label::SetText(std::string text) {
    _text = std::move(text);
    _lacksTranslation = false;
}

void Label::SetTranslation(std::optional<std::string> text) {
    // An empty string counts as translated; only a missing one is marked.
    _lacksTranslation = !text;
    _text = std::move(text).value_or("");
}

std::optional<Vec2> Label::FitSize(Vec2 anchoredSize) const {
    if (!fitsWidth)
        return std::nullopt;
    // A little to spare, so that rounding to pixels never makes the text shrink.
    const float width = Text::Measure(_text, style, anchoredSize.x).x * 1.02f + 2;
    // A text 100 wide asks for 104, unless the anchored width is less.
    return Vec2{std::min(width, anchoredSize.x), anchoredSize.y};
}

void Label::Paint(Painter& painter, const Rect& rect) const {
    // This comes before the check for empty text, because a missing translation leaves the text
    // empty.
    if (_lacksTranslation)
        painter.ReportBadLabel(GetObject().Name(), TextFault::Untranslated);
    if (_text.empty())
        return;
    TextStyle colored = style;
    colored.color = color;
    if (plate) {
        const Rect lines = painter.TextBounds(rect, _text, colored);
        const Vec2 pad = plate->padding;
        // Negative insets move the edges outwards by the padding.
        painter.PaintBox(Insets{-pad.x, -pad.y, -pad.x, -pad.y}.Inside(lines), plate->color, plate->box);
    }
    painter.PaintText(rect, _text, colored);
}

} // namespace Engine
