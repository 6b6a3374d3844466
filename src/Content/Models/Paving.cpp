/*
 * Builds the ground of a lot from flat faces, stacked by `Level` so that overlapping pieces hide
 * each other in a fixed order. Areas come from `RoundOutline`, straight lines from `Strip` and
 * lanes from `Ribbon`, which take their height from `HeightOf`. Symbols are drawn upright and go
 * through `Painted`, which lays them at the height of paint. Details within a symbol are raised by
 * 0.003, less than the 0.008 between layers, so they stay below y = 0.
 */
#include "Content/Models/Paving.h"

namespace Content::Models::Paving {
namespace {

using Engine::AtHeight;
using Engine::RightOf;

constexpr float ShoulderWidth = 0.3f;
constexpr float KerbWidth = 0.16f;
constexpr float LineWidth = 0.13f;
constexpr float StoneSize = 1.2f;
constexpr int CornerSteps = 5;

constexpr Color KerbStone = Color::Hex(0xf1ede4);

// The topmost level, `Paint`, lies at -0.008 and `Land` at -0.056. A level added after `Paint`
// would reach y = 0, so new ones belong before it.
float HeightOf(Level level) {
    return 0.008f * float(int(level) - int(Level::Paint) - 1);
}

// The ends must differ, since the direction of the strip is taken from them.
Shape Strip(Vec2 from, Vec2 to, float width, Color color, Level level) {
    const Vec2 side = RightOf(Engine::Normalized(to - from)) * width / 2.f;
    const float y = HeightOf(level);
    Shape strip;
    strip.AddFace(
        {AtHeight(from - side, y), AtHeight(to - side, y), AtHeight(to + side, y), AtHeight(from + side, y)},
        color);
    return strip;
}

// Goes around the area from the middle of one arc to the next, with 6 points 18 degrees apart at
// each corner. There are 24 points even at a corner of 0, where those of a corner coincide;
// `Surround` relies on this to pair two outlines. The corner must not exceed half the shorter
// side, or the outline crosses itself.
std::vector<Vec3> RoundOutline(const Rect& area, float corner, Level level) {
    const Vec2 toCornerCenter = area.Size() / 2.f - corner;
    std::vector<Vec3> points;
    Vec2 quadrant{1, 1};
    for (int quarter = 0; quarter < 4; ++quarter, quadrant = RightOf(quadrant)) {
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle = Engine::Pi / 2 * (float(quarter) + float(step) / CornerSteps);
            const Vec2 spoke = corner * Vec2{std::sin(angle), std::cos(angle)};
            points.push_back(AtHeight(area.Center() + quadrant * toCornerCenter + spoke, HeightOf(level)));
        }
    }
    return points;
}

// The slab gets the same inner corner that `Surround` works out for its hole, so that the two
// edges meet.
Shape Kerbed(const Rect& area, float corner, Color color) {
    const Rect inner = Shrunk(area, KerbWidth);
    return {Surround(area, inner, corner, KerbStone, Level::Kerb),
            Slab(inner, std::max(0.f, corner - KerbWidth), color, Level::Island)};
}

/// The lines between paving stones, which stop short of the round corners.
Shape Joints(const Rect& area, float corner) {
    Shape joints;
    for (const int axis : {0, 1}) {
        // The stones are stretched to fill the side evenly: a side of 5 gives 4 stones of 1.25,
        // with 3 joints between them.
        const int count = std::max(1, int(std::round(area.Size()[axis] / StoneSize)));
        for (int i = 1; i < count; ++i) {
            const float offset = area.Size()[axis] * float(i) / float(count);
            // How deep the line runs into the zone of a round corner, and from that how far the
            // arc has drawn back there. With a side of 6 and a corner of 2, the joint at 1.2 is
            // 0.8 into the corner and stops 2 - sqrt(4 - 0.64), about 0.17, short.
            const float intoCorner = std::max(0.f, corner - std::min(offset, area.Size()[axis] - offset));
            const float inset = corner - std::sqrt(corner * corner - intoCorner * intoCorner);
            Vec2 from = area.Min() + inset;
            Vec2 to = area.Max() - inset;
            // Overwrites the inset along this axis, so that it shortens the line but does not
            // shift it.
            from[axis] = to[axis] = area.Min()[axis] + offset;
            joints += Strip(from, to, 0.05f, Pavement.Darker(0.07f), Level::Inlay);
        }
    }
    return joints;
}

} // namespace

Rect Between(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A negative `by` grows the area. It must stay below half the shorter side: past that the corners
// swap, `Between` puts them in order again, and the result grows.
Rect Shrunk(const Rect& area, float by) {
    return Between(area.Min() + by, area.Max() - by);
}

Shape Slab(const Rect& area, float corner, Color color, Level level) {
    Shape slab;
    slab.AddFace(RoundOutline(area, corner, level), color);
    return slab;
}

Shape Surround(const Rect& area, const Rect& hole, float corner, Color color, Level level) {
    const auto outer = RoundOutline(area, corner, level);
    // The border's width is read from the left side alone, so the hole should keep the same
    // distance on all sides for the arcs to stay concentric.
    const auto inner = RoundOutline(hole, std::max(0.f, corner - (hole.x - area.x)), level);
    Shape surround;
    // `before` starts at the last point, which closes the ring.
    for (std::size_t i = 0, before = outer.size() - 1; i < outer.size(); before = i++)
        surround.AddFace({outer[before], outer[i], inner[i], inner[before]}, color);
    return surround;
}

Shape Ribbon(const Engine::Track& track, float width, Color color, Level level) {
    const auto edge = [&](float distance, float side) {
        const auto [point, heading] = track.At(distance);
        return AtHeight(point + RightOf(heading) * side * width / 2.f, HeightOf(level));
    };
    Shape ribbon;
    // One face for each started unit of length, and neighbours share their edge, so bends show no
    // gaps. A length of 7.5 asks the track for a point at 8, so its answer past the end decides
    // where the ribbon stops.
    for (float at = 0; at < track.Length(); ++at)
        ribbon.AddFace({edge(at, -1), edge(at + 1, -1), edge(at + 1, 1), edge(at, 1)}, color);
    return ribbon;
}

// All shoulders lie in a layer below all asphalt, so the asphalt of one piece covers the shoulder
// of another where they overlap.
Shape Tarmac(const Rect& area, float corner) {
    return {Surround(Shrunk(area, -ShoulderWidth), area, corner + ShoulderWidth, KerbStone, Level::Shoulder),
            Slab(area, corner, Asphalt, Level::Asphalt)};
}

Shape Tarmac(const Engine::Track& track, float width) {
    return {Ribbon(track, width + 2 * ShoulderWidth, KerbStone, Level::Shoulder),
            Ribbon(track, width, Asphalt, Level::Asphalt)};
}

Shape Footway(const Rect& area, float corner) {
    return {Joints(Shrunk(area, KerbWidth), corner - KerbWidth), Kerbed(area, corner, Pavement)};
}

Shape Bed(const Rect& area, float corner, Setting setting) {
    return Kerbed(area, corner, Ground(setting));
}

Shape Line(Vec2 from, Vec2 to, Color color) {
    return Strip(from, to, LineWidth, color, Level::Paint);
}

Shape DashedLine(Vec2 from, Vec2 to, Color color) {
    // Each dash fills the middle half of its step, which leaves a quarter at both ends. A distance
    // of 12 gives 4 steps of 3, with dashes of 1.5. Short lines still get one dash.
    const int dashes = std::max(1, int(Engine::Distance(from, to) / 2.6f));
    const Vec2 step = (to - from) / float(dashes);
    Shape line;
    for (int i = 0; i < dashes; ++i)
        line += Line(from + step * (float(i) + 0.25f), from + step * (float(i) + 0.75f), color);
    return line;
}

Shape BayOutline(Vec2 center, Color color) {
    return Painted(Border(Rectangle(5.2f, 2.6f, 0.25f), LineWidth, color), center);
}

Shape Zebra(const Rect& area) {
    // Only whole steps count, and the row is centred: a width of 4 gives 5 stripes with 0.36 left
    // free on either side. Less than 0.72 gives none.
    const int stripes = int(area.width / 0.72f);
    return Painted(Panel(0.4f, area.height, Marking).Row(stripes, {0.72f, 0, 0}), area.Center());
}

Shape Studs(Vec2 at, float length) {
    const Color slab = Yellow.Mixed(Pavement, 0.4f);
    const Shape studs =
        Panel(0.1f, 0.1f, slab.Darker(0.14f)).Row(2, {0.26f, 0, 0}).Row(int(length / 0.26f), {0, 0.26f, 0});
    return Painted(Panel(0.6f, length, slab, 0.1f) + studs.At(0, 0, -0.003f), at);
}

Shape Manhole(Vec2 at) {
    const Shape ribs =
        Panel(0.52f, 0.07f, Rubber).Row(3, {0, 0.18f, 0}) + Border(Circle(0.5f, 12), 0.07f, Rubber);
    return Painted(Decal(Circle(0.5f, 12), Slate) + ribs.At(0, 0, -0.003f), at);
}

// The seed picks the kind of mark and its yaw, and must not be negative, as it indexes the array.
Shape Wear(Vec2 at, int seed) {
    const Color dark = Asphalt.Darker(0.12f);
    const Shape marks[] = {
        Decal(Blot(0.5f, seed), dark) + Decal(Blot(0.18f, seed + 1), dark).At(0.7f, 0.3f, 0),
        Panel(1.5f, 1, Asphalt.Lighter(0.05f), 0.12f),
        Stroke({{-0.9, 0}, {-0.5, 0.2}, {-0.15, -0.08}, {0.3, 0.16}, {0.9, 0.05}}, 0.06f, dark)};
    // Lowers the mark from the paint to -0.036, midway between asphalt at -0.040 and kerb at
    // -0.032, so that lines and kerbs cover it.
    return Painted(marks[seed % 3], at, float(seed * 67))
        .Up(HeightOf(Level::Kerb) - HeightOf(Level::Paint) - 0.004f);
}

Shape Mosaic(Vec2 at, Setting setting) {
    const Color tint = Sky.Mixed(Pavement, 0.6f);
    // The rings and the star do not overlap, so they can share one height.
    const Shape inlay{Border(Circle(2, 24), 0.16f, Trim(setting).Mixed(Pavement, 0.4f)),
                      Border(Circle(1.7f, 24), 0.08f, tint),
                      Decal(Star(1.45f), Yellow.Mixed(Pavement, 0.4f))};
    return Painted(Decal(Circle(2, 24), KerbStone) + inlay.At(0, 0, -0.003f), at);
}

// The yaw follows `Laid`, so that it turns the symbol on the ground, and precedes the move, so
// that it turns about the symbol's own origin.
Shape Painted(const Shape& symbol, Vec2 at, float yaw) {
    return symbol.Laid().Yaw(yaw).At(AtHeight(at, HeightOf(Level::Paint)));
}

Shape Arrow(Vec2 at, float yaw) {
    const Outline outline{{0, 1},       {0.42f, 0.2f},  {0.12f, 0.2f}, {0.12f, -1},
                          {-0.12f, -1}, {-0.12f, 0.2f}, {-0.42f, 0.2f}};
    return Painted(Decal(outline, Marking), at, yaw);
}

} // namespace Content::Models::Paving
