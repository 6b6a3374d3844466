#pragma once

#include "Engine/Canvas/Affine.h"
#include "Engine/Canvas/DrawList.h"
#include "Engine/Text/Picture.h"
#include "Engine/Text/Text.h"

#include <span>

namespace Engine {

/// The look of a rounded rectangle. A radius of half the shorter side, or more, makes a pill or a disc.
struct BoxStyle {
    float radius = 0;
    /// How far the colour darkens from the top edge to the bottom one, in 0..1.
    float shade = 0;
    /// Set to blend from the box's colour at the top to this one at the bottom.
    std::optional<Color> bottomColor;
    /// The border lies inside the rectangle.
    float border = 0;
    Color borderColor = Colors::Black;
    Color shadowColor = Colors::Clear;
    Vec2 shadowOffset{0};
    float shadowBlur = 0;
};

/// From the left, from the bottom, or clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

/// The share of a shape that shows.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
};

/// Turns boxes, pictures and texts into a draw list. Y is up.
class Painter {
public:
    /// What applies to all that is painted next. Copy it to restore it later.
    struct State {
        Affine toScreen;
        /// Screen pixels to a unit while nothing is animated; bitmaps are made for it.
        float density = 1;
        Color tint;
        /// Colours are drained towards grey by this much.
        float greyness = 0;
        /// In screen pixels.
        Rect clip;
    };

    Painter(DrawList& list, Vec2 screenSize);

    State state;

    /// Narrows the clip to a rectangle.
    void ClipTo(const Rect& rect);

    void PaintBox(const Rect& rect, Color color, const BoxStyle& style = {}, Fill fill = {});
    /// Stretches the picture over the rectangle.
    void PaintPicture(const Rect& rect, const Picture& picture, Color tint = {}, Fill fill = {});
    /// Fits the text into the rectangle, centred in height. A fault goes into the list's bad labels.
    void PaintText(const Rect& rect, std::string_view text, const TextStyle& style);

    /// The box around the lines that `PaintText` would paint.
    Rect TextBounds(const Rect& rect, std::string_view text, const TextStyle& style) const;

    void ReportBadLabel(std::string_view text, TextFault fault);

private:
    /// One contour of a box: how far inside the edge it runs, and its colour at the top and at the bottom.
    struct Ring {
        float inset;
        Color top;
        Color bottom;
    };

    TextImage RenderText(const Rect& rect, std::string_view text, TextStyle style) const;
    void AddRings(const Rect& rect, float radius, std::span<const Ring> rings);
    void AddQuad(const Rect& rect, Color color);
    void CutToFill(const Rect& rect, Fill fill);
    void Flush(const SharedBitmap& bitmap);
    float BitmapScale() const;
    Vec4 Blend(Color color) const;

    DrawList& _list;
    /// The shape being built, still in its own units.
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
