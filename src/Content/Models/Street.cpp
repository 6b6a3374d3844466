/*
 * Models the signs, lights and furniture that stand along the street. Each builder puts its parts
 * together at the origin; the Fence then moves its own between two points of the ground and makes
 * a new mesh, while the others go through the Once helpers. PriceRow and SignFace draw the flat
 * fronts of the pylon and the road signs with pictograms from Symbols. Several measures repeat
 * from part to part, so a change to one height or depth often needs another beside it.
 */
#include "Content/Models/Street.h"

#include "Content/Models/Plants.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

// The price is in hundredths and should lie between 0 and 999, as there are three figures. Digit
// keeps just the last decimal of what it gets, so 149 passes 1, 14 and 149 and shows 1, 4 and 9,
// with the small panel as the point after the 1. Symbols::OfFuel draws the pictogram; the plain
// OfFuel gives its disc the colour.
Shape PriceRow(Fuel fuel, int price) {
    const Shape digits{Symbols::Digit(price / 100, White), Symbols::Digit(price / 10, White).At(0.9f, 0, 0),
                       Symbols::Digit(price, White).At(1.65f, 0, 0),
                       Panel(0.14f, 0.14f, White).At(0.45f, -0.43f, 0)};
    return {Panel(1.16f, 0.56f, Ink, 0.06f).At(0.3f, 0, 0), digits.Scaled(0.38f).At(-0.01f, 0, -Lift),
            Symbols::Badge(Symbols::OfFuel(fuel, White), OfFuel(fuel)).Scaled(0.56f).At(-0.62f, 0, 0)};
}

Shape SignFace(RoadSignKind kind) {
    const auto plate = [](const Outline& outline, Color rim, Color face, const Shape& symbol) {
        // The plate is 0.06 thick, so its front is at -0.03. The face is 0.07 smaller all round
        // and leaves the rim showing, and the symbol lies one Lift before the face. Clockwise
        // gives Inset the same winding whichever outline comes in.
        return Shape{Extrusion(outline, 0.06f, rim).PaintedFacing(Ahead, Steel),
                     Decal(Inset(Clockwise(outline), 0.07f), face).At(0, 0, -0.03f - Lift),
                     symbol.Scaled(0.56f).At(0, 0, -0.03f - 2 * Lift)};
    };
    const Outline square = Rectangle(0.9f, 0.9f, 0.1f), disc = Circle(0.48f, 12);
    switch (kind) {
    case RoadSignKind::Parking:
        return plate(square, White, Blue, Symbols::Parking(White));
    case RoadSignKind::Fuel:
        return plate(square, White, Green, Symbols::FuelPump(White));
    case RoadSignKind::Arrow:
        return plate(disc, White, Blue, Decal(Symbols::ArrowUp(), White).Roll(90));
    case RoadSignKind::NoEntry:
        return plate(disc, White, Red, Panel(1.1f, 0.28f, White));
    case RoadSignKind::Warning:
        break;
    }
    // Warning leaves the switch to arrive here. Its outline is a circle of three corners, a
    // triangle, and the two panels make an exclamation mark: the bar from -0.05 to 0.45, the dot
    // from -0.29 to -0.15.
    return plate(Circle(0.62f, 3), Red, Yellow,
                 Panel(0.16f, 0.5f, Ink).Up(0.2f) + Panel(0.16f, 0.14f, Ink).Up(-0.22f));
}

// One gore spans 36 degrees, as 0.383 / 1.18 is the tangent of 18. A coloured gore and a white one
// turned by 36 make a pair, and five pairs close the circle. A change of the radius 1.18 must
// change the half width 0.383 with it, and the width of the hanging panel, 0.766, too.
Shape Parasol(Color color) {
    Shape gore;
    gore.AddFace({{0, 0.5f, 0}, {-0.383f, 0, 1.18f}, {0.383f, 0, 1.18f}}, color);
    gore += Panel(0.766f, 0.14f, color).Yaw(180).At(0, -0.07f, 1.18f);
    return (gore + gore.PaintedFacing(Upward, White, 120).Yaw(36)).Around(5);
}

} // namespace

MeshPtr Bin() {
    return Once([] {
        const Color green = Color::Hex(0x2fa866);
        const Shape emblem{Decal({{-0.16, 0.1}, {0.16, 0.1}, {0.12, -0.2}, {-0.12, -0.2}}, White),
                           Panel(0.4f, 0.05f, White).Up(0.16f), Panel(0.12f, 0.05f, White).Up(0.21f)};
        // The rings climb the outside, step out to the rim and turn down inside to a dark floor at
        // 0.7. Half the depth grows by 0.06 over a height of 0.82, a slope of about 4.2 degrees,
        // so the emblem is pitched by that much to lie along the front.
        return Standing(
            {Loft(green, {{0, 0.76f, 0.66f, 0.1f},
                          {0.82f, 0.88f, 0.78f, 0.1f},
                          {0.82f, 1, 0.9f, 0.12f},
                          {0.95f, 1, 0.9f, 0.12f, 0, Green},
                          {0.95f, 0.82f, 0.72f, 0.09f},
                          {0.7f, 0.78f, 0.68f, 0.09f, 0, green.Darker(0.6f)}}),
             emblem.Pitch(-4.2f).At(0, 0.4f, -0.375f),
             (Block({1, 0.8f, 0.1f}, 0.04f, Green) + emblem.Scaled(1.25f).At(0, 0.4f, -0.05f - Lift))
                 .Pitch(18)
                 .At(0, 0.92f, 0.44f),
             Lump(Vec3(0.16f), White, 1, 5).At(-0.14f, 0.78f, 0.05f),
             Lump(Vec3(0.13f), Yellow, 2, 5).At(0.17f, 0.76f, 0.12f)});
    });
}

MeshPtr StreetLight() {
    return Once([] {
        // The lamp hangs at StreetLightLampPoint, but the arm has coordinates of its own and ends
        // at 3.85, -0.9, inside the lamp's cap. Whoever moves the point must move the end of the
        // tube as well.
        return Standing(
            {Lathe(Navy, 6, {{0.24f, 0}, {0.2f, 0.4f}, {0.1f, 0.55f}}),
             Tube({{0, 0.5f, 0}, {0, 3.4f, 0}, {0, 3.8f, -0.3f}, {0, 3.85f, -0.9f}}, 0.075f, Navy, 5),
             Lathe(Lamp, 8, {{0.2f, -0.12f}, {0.34f, 0.1f}, {0.34f, 0.24f}, {0.1f, 0.48f, Navy}})
                 .At(StreetLightLampPoint)});
    });
}

MeshPtr PricePylon(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        // The prices are fixed parts of the mesh. The whole face is moved to -0.22, the front of
        // the price board; the upper box is 0.6 deep with its front at -0.3, hence the badge's
        // further -0.08.
        const Shape face{PriceRow(Fuel::Red, 149).Up(2.9f), PriceRow(Fuel::Blue, 175).Up(2.2f),
                         PriceRow(Fuel::Yellow, 214).Up(1.5f),
                         Symbols::Badge(Symbols::FuelPump(Trim(where)).Scaled(0.9f), White)
                             .Scaled(1.55f)
                             .At(0, 4.4f, -0.08f)};
        return Standing({Block({2.2f, 0.3f, 0.9f}, 0.08f, Pavement),
                         Box({0.26f, 0.8f, 0.26f}, Slate).At(0.6f, 0.3f, 0).Mirrored(),
                         Block({2.05f, 2.5f, 0.44f}, 0.07f, White).Up(1),
                         Extrusion(Rectangle(2.2f, 2, 0.35f), 0.6f, Trim(where), 0.08f).Up(4.4f),
                         face.At(0, 0, -0.22f - Lift)});
    });
}

MeshPtr RoadSign(RoadSignKind kind) {
    // The 5 is the number of kinds in RoadSignKind and has to grow with the enum.
    return OnceEach(kind, 5, [](RoadSignKind which) {
        return Standing({Lathe(Slate, 5, {{0.16f, 0}, {0.055f, 0.12f}, {0.055f, 1.8f, Steel}}),
                         SignFace(which).Pitch(14).At(0, 1.95f, -0.06f)});
    });
}

MeshPtr TrafficCone() {
    return Once([] {
        return Standing(
            {Box({0.55f, 0.06f, 0.55f}, Orange.Darker(0.1f)),
             Lathe(Orange, 7,
                   {{0.22f, 0.06f}, {0.16f, 0.28f}, {0.11f, 0.46f, White}, {0.05f, 0.7f, Orange}})});
    });
}

MeshPtr Hydrant() {
    return Once([] {
        return Standing({Lathe(Red, 7,
                               {{0.25f, 0},
                                {0.17f, 0.1f},
                                {0.17f, 0.58f},
                                {0.23f, 0.62f, White},
                                {0.14f, 0.78f, Red},
                                {0, 0.86f}}),
                         Tube({{-0.3f, 0.42f, 0}, {0.3f, 0.42f, 0}}, 0.09f, White)});
    });
}

MeshPtr Bench() {
    return Once([] {
        const Outline end{{-0.3, 0}, {-0.3, 0.4}, {0.18, 0.4}, {0.28, 0.95}, {0.36, 0.95},
                          {0.3, 0},  {0.2, 0},    {0.12, 0.3}, {-0.14, 0.3}, {-0.2, 0}};
        // Yaw turns the outline's X into depth. The seat's slats rest on its ledge at 0.4, and
        // those of the back lean by 10 degrees to follow its edge, which goes back 0.1 over a rise
        // of 0.55.
        return Standing(
            {Extrusion(end, 0.1f, Navy).Yaw(-90).At(0.7f, 0, 0).Mirrored(),
             Box({1.8f, 0.06f, 0.22f}, Wood).Row(2, {0, 0, 0.26f}).At(0, 0.4f, -0.1f),
             Box({1.8f, 0.19f, 0.06f}, Wood).Row(2, {0, 0.24f, 0}).Pitch(10).At(0, 0.68f, 0.19f)});
    });
}

MeshPtr PicnicTable(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        // MirroredZ applies to the slanting leg alone, since the bar across already reaches both
        // sides; Mirrored then copies the whole frame to the other end.
        return Standing({Box({1.8f, 0.08f, 0.3f}, Wood).Row(3, {0, 0, 0.33f}).Up(0.72f),
                         Box({1.8f, 0.08f, 0.32f}, Wood).At(0, 0.4f, 0.85f).MirroredZ(),
                         (Box({0.1f, 0.1f, 1.9f}, Bark).Up(0.3f) +
                          Box({0.08f, 0.8f, 0.14f}, Bark).Pitch(-25).At(0, 0, 0.65f).MirroredZ())
                             .At(0.65f, 0, 0)
                             .Mirrored(),
                         Cylinder(0.05f, 2.65f, White, 5), Parasol(Trim(where)).Up(2.05f)});
    });
}

MeshPtr Planter(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Shape trough = Loft(Cream, {{0, 1.7f, 0.6f},
                                          {0.4f, 1.8f, 0.7f},
                                          {0.4f, 1.64f, 0.54f, 0, 0, Trim(where)},
                                          {0.34f, 1.64f, 0.54f, 0, 0, Bark}});
        const Shape plants = where == Setting::Country
                                 ? Plants::FlowerClump(Pink).Scaled(0.8f).At(0.5f, 0, 0).Mirrored() +
                                       Plants::FlowerClump(White).Scaled(0.8f).Up(0.05f)
                                 : Plants::BarrelCactus().Scaled(0.6f).Row(3, {0.54f, 0, 0});
        return Standing(trough + plants.Up(0.34f));
    });
}

MeshPtr TelegraphPole() {
    return Once([] {
        return Standing(
            {Lathe(Bark, 6, {{0.15f, 0}, {0.11f, 5}}), Box({1.7f, 0.14f, 0.14f}, Wood).At(0, 4.35f, -0.13f),
             Lathe(Glass, 4, {{0.09f, 0}, {0.05f, 0.2f}}).Row(4, {0.48f, 0, 0}).At(0, 4.49f, -0.13f)});
    });
}

MeshPtr Fence(Vec2 from, Vec2 to, Setting setting) {
    const bool painted = setting == Setting::Country;
    // Rounding keeps the posts about 1.8 apart while both ends still get one: a length of 5 gives
    // 3 spans and 4 posts, 1.67 apart. The minimum of 1 prevents a division by zero for short
    // fences and for two equal points.
    const float length = Engine::Distance(from, to), spans = std::max(std::round(length / 1.8f), 1.f);
    const Shape post =
        Loft(painted ? White : Bark, {{0, 0.2f, 0.2f}, {0.95f, 0.2f, 0.2f}, {1.1f, 0, 0}}).Flat();
    const Shape rails = Box({length, 0.15f, 0.09f}, painted ? Cream : Wood).Row(2, {0, 0.36f, 0}).Up(0.5f);
    return Standing(Between(post.Row(int(spans) + 1, {length / spans, 0, 0}) + rails, from, to)).ToMesh();
}

} // namespace Content::Models
