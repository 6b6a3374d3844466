/*
 * Builds small pieces for the models by chaining shape operations, whose order matters. The
 * unevenness comes from the seed argument, not from a random source.
 */
#include "Content/Models/Kit.h"

namespace Content::Models {

Shape Standing(const Shape& shape) {
    return shape.Without(Downward).Shaded(0.86f, 0, 0.3f);
}

Shape Between(const Shape& shape, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2.f, way = to - from;
    return shape.Yaw(Engine::YawOf({way.x, 0, way.y}) - 90).At(middle.x, 0, middle.y);
}

Outline Blot(float radius, int seed) {
    Outline outline = Circle(radius, 16);
    for (Vec2& point : outline) {
        const float angle = std::atan2(point.y, point.x), phase = float(seed) * 2.4f;
        // Whole multiples of the angle let the outline close without a step. The factor stays
        // between 0.70 and 1.06, so a blot can reach a little past its radius.
        point *= 0.88f + 0.1f * std::sin(2 * angle + phase) + 0.08f * std::sin(3 * angle - 2 * phase);
    }
    return outline;
}

Shape Frond(float length, float width, Color color) {
    const Vec3 root(0), rib(0, 0.2f * length, 0.55f * length), edge(width / 2, 0.1f * length, 0.55f * length),
        tip(0, 0, length);
    Shape half;
    half.AddFace({root, rib, edge}, color);
    half.AddFace({rib, tip, edge}, color.Lighter(0.1f));
    half.AddFace({root, edge, tip}, color.Darker(0.1f));
    return half.Mirrored();
}

// The dents are made on a unit ball, so they stretch with the radii. The yaw comes before the
// scaling, or it would turn the radii off their axes.
Shape Lump(Vec3 radii, Color color, int seed, int sides) {
    return Ball(1, color, sides)
        .Dented(0.09f, seed)
        .Yaw(float(seed * 47))
        .Scaled(radii)
        .Flat()
        .Shaded(0.8f, -radii.y, radii.y / 2);
}

Shape StripedAwning(float length, Color color) {
    // An odd count colours both end stripes: a length of 3 gives 7.
    const int count = 2 * int(length / 0.8f) + 1;
    const float width = length / float(count), half = width / 2;
    Shape awning;
    for (int i = 0; i < count; ++i) {
        const Color stripe = i % 2 == 0 ? color : White;
        const Shape scallop = Decal(
            {{-half, 0}, {half, 0}, {half, -0.14}, {half / 2, -0.24}, {-half / 2, -0.24}, {-half, -0.14}},
            stripe);
        // The lower edge of the pitched cloth lies at minus the cosine and sine of 64 degrees,
        // where the scallop joins it; a new pitch needs new numbers there.
        const Shape cloth = Panel(width, 1, stripe).Up(-0.5f).Pitch(64) + scallop.At(0, -0.438f, -0.899f);
        awning += cloth.At(half + width * float(i) - length / 2, 0, 0);
    }
    return awning;
}

} // namespace Content::Models
