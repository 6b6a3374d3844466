/*
 * Turns boxes, pictures and text into triangles for the draw list. A paint call builds its shape
 * in the object's own units in two pending buffers, cuts it to the fill where it has one, and ends
 * in Flush, which maps it to screen pixels, appends it to the list and empties the buffers. The
 * state is read during the call, so transform, clip and tint must be set before it.
 */
#include "Engine/Canvas/Painter.h"

#include "Engine/Core/Launch.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Engine {

namespace {

using Vertex = DrawList::Vertex;
using Polygon = std::vector<Vertex>;

/// The points on the normal's side of a line.
struct HalfPlane {
    Vec2 point;
    // Its length does not matter, since Cut uses only the signs and ratios of depths.
    Vec2 normal;
};

/// What two half planes have in common.
using Wedge = std::array<HalfPlane, 2>;

// Walks the edges of a convex polygon, keeping the corners inside and adding a point where an edge
// crosses the line. The result is convex too, and empty when nothing is inside.
Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float depthA = dot(a.position - plane.point, plane.normal);
        const float depthB = dot(b.position - plane.point, plane.normal);
        if (depthA >= 0)
            kept.push_back(a);
        if ((depthA >= 0) != (depthB >= 0)) {
            // The depths differ in sign here, so the divisor is not zero. Depths of 3 and -1 give
            // t = 0.75, and position, uv and colour are all taken there.
            const float t = depthA / (depthA - depthB);
            kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
    }
    return kept;
}

/// A slice of at most half a turn, between two fractions of a turn clockwise from twelve o'clock.
Wedge Slice(Vec2 center, float from, float to) {
    // This is the way a clockwise hand moves at that turn, which serves as the normal of the
    // hand's line. From 0 to 0.25 the normals are (1, 0) and (0, 1), which leaves the top right
    // quarter.
    const auto clockwise = [](float turn) { return Vec2{std::cos(turn * 2 * Pi), -std::sin(turn * 2 * Pi)}; };
    return {HalfPlane{center, clockwise(from)}, HalfPlane{center, -clockwise(to)}};
}

std::vector<Wedge> WedgesOf(const Rect& rect, Fill fill) {
    if (fill.method != FillMethod::Radial) {
        // The normal points left or down, so the fill grows from the left or the bottom. A width
        // of 200 at 0.25 keeps the first 50.
        const HalfPlane side{rect.Min() + rect.Size() * fill.amount,
                             fill.method == FillMethod::Horizontal ? Vec2{-1, 0} : Vec2{0, -1}};
        // The same side twice makes the second cut change nothing, so callers can treat all fills
        // as wedges.
        return {Wedge{side, side}};
    }
    if (fill.amount <= 0.5f)
        return {Slice(rect.Center(), 0, fill.amount)};
    // Two half planes can't enclose more than half a turn, so 0.75 becomes 0 to 0.5 and 0.5 to
    // 0.75.
    return {Slice(rect.Center(), 0, 0.5f), Slice(rect.Center(), 0.5f, fill.amount)};
}

Rect Aligned(const Rect& rect, Vec2 size, TextAlign align) {
    // The share of the spare width that goes to the left of the text.
    const float across = align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f;
    const Vec2 least = rect.Min() + (rect.Size() - size) * Vec2{across, 0.5f};
    return Rect::At(least, size);
}

/// In pixels: some 11 points on a phone, more on a tablet.
float LeastReadableEm() {
    return std::min(ScreenSize().x / 34, ScreenSize().y / 53);
}

std::string_view Describe(TextFault fault) {
    return fault == TextFault::CutOff         ? "cut off"
           : fault == TextFault::TooSmall     ? "too small"
           : fault == TextFault::MissingGlyph ? "lacks a glyph"
                                              : "not translated";
}

} // namespace

Painter::Painter(DrawList& list, Vec2 screenSize) : _list(list) {
    state.clip = {0, 0, screenSize.x, screenSize.y};
}

void Painter::ClipTo(const Rect& rect) {
    // The clip is an upright box, so a turned rectangle clips to the box around it.
    const Rect box = state.toScreen.Around(rect);
    const Vec2 least = glm::max(box.Min(), state.clip.Min());
    // Without the floor of zero, a rectangle wholly outside the current clip would give a negative
    // size.
    const Vec2 size = glm::max(glm::min(box.Max(), state.clip.Max()) - least, 0.f);
    state.clip = Rect::At(least, size);
}

void Painter::PaintBox(const Rect& rect, Color color, const BoxStyle& style, Fill fill) {
    const float scale = state.toScreen.Scale();
    // This also keeps the division by the scale below from meeting zero.
    if (rect.width <= 0 || rect.height <= 0 || scale <= 0)
        return;
    // An edge fades out over one pixel.
    const float soft = 0.5f / scale;
    if (const Color shadow = style.shadowColor; shadow.a > 0) {
        // Even a shadow without blur gets an edge one pixel wide.
        const float blur = std::max(style.shadowBlur, soft);
        const auto ring = [&](float inset, float strength) {
            const Color faded = shadow.WithAlpha(shadow.a * strength);
            return Ring{inset, faded, faded};
        };
        // The shadow is added first, so it lies under the box, and fades from inside the edge to
        // as far outside it. It shares the buffers with the box, so the fill cuts both along the
        // same line.
        AddRings({rect.x + style.shadowOffset.x, rect.y + style.shadowOffset.y, rect.width, rect.height},
                 style.radius,
                 std::array{ring(blur, 1), ring(blur / 2, 0.85f), ring(-blur / 2, 0.15f), ring(-blur, 0)});
    }
    const Color bottom = style.bottomColor.value_or(color).Darker(style.shade);
    const Ring outside{-soft, Colors::Clear, Colors::Clear};
    const Color line = style.borderColor;
    if (style.border > 0) {
        // At least one pixel of border keeps the rings in order from inside to outside. At scale 1
        // a border of 0.4 becomes 1, with insets of 1.5, 0.5, 0.5 and -0.5.
        const float border = std::max(style.border, 2 * soft);
        AddRings(rect, style.radius,
                 std::array{Ring{border + soft, color, bottom}, Ring{border - soft, line, line},
                            Ring{soft, line, line}, outside});
    } else if (color.a > 0 || bottom.a > 0) {
        // Square corners meet the screen's edge or each other, where a faded edge would show as a seam.
        const Ring edge{style.radius > 0 ? soft : 0, color, bottom};
        AddRings(rect, style.radius, std::array{edge, outside});
    }
    CutToFill(rect, fill);
    Flush(nullptr);
}

void Painter::PaintPicture(const Rect& rect, const Picture& picture, Color tint, Fill fill) {
    const SharedBitmap bitmap = picture.Rasterize(int(std::max(rect.width, rect.height) * BitmapScale()));
    // A null bitmap stands for plain white in the list, so going on would paint a white box.
    if (!bitmap)
        return;
    AddQuad(rect, tint);
    CutToFill(rect, fill);
    Flush(bitmap);
}

void Painter::PaintText(const Rect& rect, std::string_view text, const TextStyle& style) {
    const float scale = BitmapScale();
    const TextImage image = RenderText(rect, text, style);
    if (!image.bitmap)
        return;
    // A label that is still springing up counts at its full size.
    const float em = image.fontSize / scale * std::max(state.density, state.toScreen.Scale());
    // A fault found while rendering takes precedence, so a label gets one line per call here.
    const bool isTooSmall = image.fault == TextFault::None && em < LeastReadableEm();
    ReportBadLabel(text, isTooSmall ? TextFault::TooSmall : image.fault);
    const Vec2 size = Vec2(image.bitmap->width, image.bitmap->height) / scale;
    // The bitmap may differ in size from the text it holds, so it is centred on the aligned text
    // instead of being aligned itself.
    Vec2 least = Aligned(rect, image.size / scale, style.align).Center() - size * 0.5f;
    // Text at rest is only sharp when its pixels are the screen's.
    if (std::abs(state.toScreen.x.x - scale) < 1e-4f)
        least = state.toScreen.Undo(glm::round(state.toScreen(least))).value_or(least);
    // The letters' colour is already in the bitmap; the vertices add just the alpha that
    // RenderText left out.
    AddQuad(Rect::At(least, size), Colors::White.WithAlpha(style.color.a));
    Flush(image.bitmap);
}

Rect Painter::TextBounds(const Rect& rect, std::string_view text, const TextStyle& style) const {
    // Going through RenderText, as PaintText does, gives bounds that match the painted lines.
    return Aligned(rect, RenderText(rect, text, style).size / BitmapScale(), style.align);
}

TextImage Painter::RenderText(const Rect& rect, std::string_view text, TextStyle style) const {
    const float scale = BitmapScale();
    style.size *= scale;
    // Fading goes through the vertices, so that it needs no new bitmap in each frame.
    style.color.a = 1;
    // The bitmap is laid out in whole pixels, at least one on each axis even for an empty
    // rectangle.
    return Text::Render(text, style, glm::max(glm::round(rect.Size() * scale), 1.f));
}

void Painter::ReportBadLabel(std::string_view text, TextFault fault) {
    if (fault != TextFault::None)
        _list.badLabels.push_back(fmt::format("\"{}\": {}", text, Describe(fault)));
}

// Adds rounded outlines, given from the innermost to the outermost. The first is filled, and each
// next one is joined to the one before by a band in which the colours blend.
void Painter::AddRings(const Rect& rect, float radius, std::span<const Ring> rings) {
    const float reach = std::min(rect.width, rect.height) / 2;
    radius = std::min(radius, reach);
    // Larger corners on screen get more steps: a radius of 16 at scale 1 gives 6, and from 100
    // pixels on it stays at 16.
    const int steps = std::clamp(int(std::sqrt(radius * state.toScreen.Scale()) * 1.6f), 1, 16);
    const std::uint32_t count = 4 * (steps + 1);
    const auto first = std::uint32_t(_vertices.size());
    // Counterclockwise from the top right, to match the angles below, which start each corner a
    // quarter turn further on.
    constexpr std::array<std::array<float, 2>, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    for (const Ring& ring : rings) {
        // Capped at the middle, so a wide border or blur can't turn a ring inside out.
        const float inset = std::min(ring.inset, reach);
        // The bend shrinks as the inset grows, so rings share their corner centres: a radius of 10
        // bends by 8 at inset 2 and by 12 at inset -2. Past the radius the corners are square.
        const float bend = std::max(radius - inset, 0.f);
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 side{corners[corner][0], corners[corner][1]};
            const Vec2 center = rect.Center() + side * (rect.Size() * 0.5f - inset - bend);
            for (int step = 0; step <= steps; ++step) {
                const float angle = (float(corner) + float(step) / float(steps)) * Pi / 2;
                const Vec2 point = center + Vec2{std::cos(angle), std::sin(angle)} * bend;
                // Clamped because outer rings reach beyond the rectangle.
                const float height = Clamp01((point.y - rect.y) / rect.height);
                _vertices.push_back({point, {0, 0}, Blend(Lerp(ring.bottom, ring.top, height))});
            }
        }
    }
    // A fan from one point fills the ring because it is convex.
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
    // Starting at this call's first vertex keeps the box from being joined to the shadow added
    // before it. The last ring has no next one, so the loop ends there.
    for (std::uint32_t inner = first; inner + count < _vertices.size(); inner += count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t a = inner + i;
            // The remainder joins the last point to the first and closes the band.
            const std::uint32_t b = inner + (i + 1) % count;
            _indices.insert(_indices.end(), {a, a + count, b + count, a, b + count, b});
        }
    }
}

void Painter::AddQuad(const Rect& rect, Color color) {
    const Vec4 blended = Blend(color);
    // Replaces the buffers' contents instead of adding to them. The bitmap's first row is its top,
    // so the lower corners have v = 1.
    _vertices = {{rect.Min(), {0, 1}, blended},
                 {{rect.Max().x, rect.y}, {1, 1}, blended},
                 {rect.Max(), {1, 0}, blended},
                 {{rect.x, rect.Max().y}, {0, 0}, blended}};
    _indices = {0, 1, 2, 0, 2, 3};
}

void Painter::CutToFill(const Rect& rect, Fill fill) {
    if (fill.amount >= 1)
        return;
    const auto vertices = std::exchange(_vertices, {});
    const auto indices = std::exchange(_indices, {});
    // The buffers are already emptied here, so Flush adds no triangles. Written this way, the test
    // also catches an amount that is not a number.
    if (!(fill.amount > 0))
        return;
    for (const Wedge& wedge : WedgesOf(rect, fill)) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Polygon triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            // Two cuts leave a triangle with at most five corners, or with none, in which case the
            // loop below adds nothing.
            const Polygon kept = Cut(Cut(triangle, wedge[0]), wedge[1]);
            const auto first = std::uint32_t(_vertices.size());
            _vertices.insert(_vertices.end(), kept.begin(), kept.end());
            for (std::uint32_t k = 1; k + 1 < kept.size(); ++k)
                _indices.insert(_indices.end(), {first, first + k, first + k + 1});
        }
    }
}

void Painter::Flush(const SharedBitmap& bitmap) {
    if (!_indices.empty()) {
        const glm::ivec4 clip{glm::round(state.clip.Min()), glm::round(state.clip.Size())};
        // Only the last batch can be extended, since joining an earlier one would break the back
        // to front order. A new batch must note its first index before the indices are appended
        // below.
        if (_list.batches.empty() || _list.batches.back().bitmap != bitmap ||
            _list.batches.back().clip != clip)
            _list.batches.push_back({bitmap, clip, std::uint32_t(_list.indices.size()), 0});
        _list.batches.back().indexCount += std::uint32_t(_indices.size());
    }
    // Indices count from the start of the pending buffer, so they are shifted by the vertices
    // already in the list.
    const auto first = std::uint32_t(_list.vertices.size());
    for (const std::uint32_t index : _indices)
        _list.indices.push_back(first + index);
    for (const Vertex& vertex : _vertices)
        _list.vertices.push_back({state.toScreen(vertex.position), vertex.uv, vertex.color});
    _vertices.clear();
    _indices.clear();
}

/// What pulses or pops in keeps its one bitmap; only what is much enlarged gets a finer one.
float Painter::BitmapScale() const {
    // At 1.2 times the density this gives ceil(0.9) = 1, the plain density; at 1.5 it gives
    // ceil(1.2) = 2, twice that.
    return state.density * std::max(1.f, std::ceil(state.toScreen.Scale() / state.density - 0.3f));
}

Vec4 Painter::Blend(Color color) const {
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    // The tint comes after the greying, so a coloured tint still shows on a greyed control.
    const Color shown = color.Mixed({grey, grey, grey, color.a}, state.greyness) * state.tint;
    // With alpha multiplied in before vertices are blended, an edge that fades to clear does not
    // pick up a dark rim.
    return {shown.r * shown.a, shown.g * shown.a, shown.b * shown.a, shown.a};
}

} // namespace Engine
