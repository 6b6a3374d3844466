#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Text/Bitmap.h"
#include "Engine/Text/Font.h"

#include <string_view>

namespace Engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// The height of an em.
    float size = 48;
    Color color{1, 1, 1, 1};
    /// The outline's width, as a fraction of the size; 0.1 is chunky.
    float outline = 0;
    /// How far the outline is drawn out downwards, as a fraction of the size.
    float shadow = 0;
    Color outlineColor{0.17f, 0.18f, 0.27f, 1};
    /// How much the strokes are thickened, as a fraction of the size.
    float weight = 0.02f;
    TextAlign align = TextAlign::Center;
    /// Whether lines break at the width of the box.
    bool wrap = false;
    /// Text that is too big for its box shrinks, at most to this fraction of the size.
    float minScale = 0.5f;
    Font font;
};

/// What a player would find wrong with a text.
enum class TextFault { None, CutOff, TooSmall, MissingGlyph, Untranslated };

/// A text, laid out and painted. All measures are pixels.
struct TextImage {
    /// Null for an empty text.
    SharedBitmap bitmap;
    /// The size of the block of lines. It lies in the middle of the bitmap, which has a margin for the
    /// outline.
    Vec2 size{0};
    TextFault fault = TextFault::None;
    /// The height of an em, after any shrinking.
    float fontSize = 0;
};

/// Lays out and paints UTF-8 text. "<#rrggbb>" colours what follows it, up to a "</color>".
namespace Text {

/// The size of the block of lines at the style's full size, wrapped at `width` if the style wraps. Cached.
Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

/// Paints the text so that it fits the box; a side of 0 sets no limit. Cached, so it may be asked every
/// frame.
TextImage Render(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});

} // namespace Text

} // namespace Engine
