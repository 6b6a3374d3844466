/*
 * Builds the meshes of marks, pads and prizes from solids and thin decals. Flat marks are drawn
 * upright, facing -Z, and then laid, so a small step towards -Z in the drawing becomes a small
 * step up on the ground. Their heights are staggered: money pads at 0.029, plates at 0.038 and
 * marks at 0.05. Each public function hands its recipe to `Once` or `OnceEach`, so later calls
 * return the same mesh.
 */
#include "Content/Models/Markers.h"

#include "Content/Models/Costumes.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

constexpr Color Plain{};
constexpr float MarkHeight = 0.05f;

// One corner, repeated by quarter turns. The stroke is 0.12 wide about a line at 0.94, so its
// outer edge reaches 1, half the side of the square.
Shape RoundCorners() {
    return Stroke({{0.55, 0.94}, {0.78, 0.94}, {0.89, 0.89}, {0.94, 0.78}, {0.94, 0.55}}, 0.12f, Plain)
        .Laid()
        .Around(4);
}

// The keyhole lies `Lift` before the front face, which is at half the depth of 0.36. The shackle
// starts at 0.68, inside the body of 0.7, so that no gap shows.
Shape Padlock() {
    const Shape keyhole = Decal(Circle(0.1f, 8), Ink).Up(0.42f) +
                          Decal({{-0.04, 0.34}, {0.04, 0.34}, {0.08, 0.15}, {-0.08, 0.15}}, Ink);
    return {RoundedBox({0.9f, 0.7f, 0.36f}, 0.09f, Yellow), keyhole.At(0, 0, -0.18f - Lift),
            Tube({{0.26f, 0.68f, 0},
                  {0.26f, 0.95f, 0},
                  {0.12f, 1.12f, 0},
                  {-0.12f, 1.12f, 0},
                  {-0.26f, 0.95f, 0},
                  {-0.26f, 0.68f, 0}},
                 0.085f, Steel)};
}

// Each coin rests on the one below. Every second one is shifted by 0.02 and coloured differently,
// so that the coins can be told apart.
Shape Coins(int count) {
    Shape pile;
    for (int i = 0; i < count; ++i)
        pile += Cylinder(0.17f, 0.07f, i % 2 == 0 ? Yellow : Orange)
                    .At(0.02f * float(i % 2), 0.07f * float(i), 0);
    return pile;
}

} // namespace

MeshPtr HintArrow() {
    return Once([] {
        return Lathe(Yellow, 6,
                     {{0, 0}, {0.5f, 0.62f}, {0.56f, 0.72f, Orange}, {0.22f, 0.72f}, {0.22f, 1.3f, Yellow}})
            .Flat();
    });
}

// On each side the dashes cover 0.08 to 0.38 either way from the middle, and the corners begin at
// 0.55, which leaves nearly equal gaps of 0.16 and 0.17.
MeshPtr BuyFrame() {
    return Once([] {
        return (RoundCorners() +
                Panel(0.3f, 0.12f, Plain, 0.03f).Row(2, {0.46f, 0, 0}).Up(0.94f).Laid().Around(4))
            .Up(MarkHeight);
    });
}

// Half of 1.88 is 0.94, the middle line of the frame's stroke, so the frame covers the edge of the
// plate.
MeshPtr BuyPlate() {
    return Once([] { return Panel(1.88f, 1.88f, Plain, 0.12f).Laid().Up(MarkHeight - Lift); });
}

MeshPtr CornerMarks() {
    return Once([] { return RoundCorners().Up(MarkHeight); });
}

MeshPtr HolderPad() {
    // Shallow, so that it lies wholly near the island, where the holder's trigger is.
    return Once([] {
        return (Panel(0.7f, 0.3f, Plain.Darker(0.25f), 0.12f) +
                Border(Rectangle(0.7f, 0.3f, 0.12f), 0.06f, Plain).At(0, 0, -0.003f))
            .Laid()
            .Up(MarkHeight - Lift);
    });
}

namespace {

// The corner follows the shorter side: 1.5 gives 0.2 and 0.9 gives 0.12. The print is mixed less
// with the pavement than the pad is, so that it stands out, and lies 0.003 above it.
Shape MoneyPadOf(Setting setting, Vec2 size, float dollar) {
    const Color tint = Money(setting).Mixed(Pavement, 0.7f), ink = Money(setting).Mixed(Pavement, 0.35f);
    const float corner = std::min(size.x, size.y) / 7.5f;
    const Shape print =
        Border(Rectangle(size.x, size.y, corner), 0.07f, ink) + Symbols::Dollar(ink).Scaled(dollar);
    return (Panel(size.x, size.y, tint, corner) + print.At(0, 0, -0.003f)).Laid().Up(0.029f);
}

} // namespace

MeshPtr MoneyPad(Setting setting) {
    return OnceEach(setting, [](Setting where) { return MoneyPadOf(where, {1.75f, 1.5f}, 0.8f); });
}

MeshPtr NarrowMoneyPad(Setting setting) {
    return OnceEach(setting, [](Setting where) { return MoneyPadOf(where, {1.02f, 0.9f}, 0.5f); });
}

MeshPtr LockSign() {
    return Once([] {
        const Shape stripe = Decal({{-0.18, 0}, {-0.02, 0.32}, {0.18, 0.32}, {0.02, 0}}, Red);
        // Four stripes at a spacing of 0.46 reach 0.87 from the middle, within the half length of
        // 1.
        const Shape board =
            Block({2, 0.38f, 0.12f}, 0.03f, White) + stripe.Row(4, {0.46f, 0, 0}).At(0, 0.02f, -0.06f - Lift);
        const Shape trestle =
            Loft(Slate, {{0, 0.18f, 0.6f}, {0.1f, 0.18f, 0.6f}, {0.16f, 0.14f, 0.16f}, {0.95f, 0.14f, 0.1f}});
        // The lock is pitched about its own foot before it is raised, which leans it back and
        // turns its face upward.
        return Standing({board.At(0, 0.48f, -0.1f), trestle.At(0.75f, 0, 0).Mirrored(),
                         Padlock().Pitch(20).At(0, 0.9f, -0.08f)});
    });
}

MeshPtr AdIsland() {
    return Once([] {
        // The rings of the top share one height and meet edge to edge, so none covers another. The
        // first `Up` of the stars comes before `Laid` and so becomes their distance from the
        // centre, about the middle of the purple ring; the second is their height.
        return Shape{Lathe(Purple.Darker(0.15f), 16,
                           {{1.1f, 0},
                            {1.1f, 0.13f},
                            {1.03f, 0.2f, Purple},
                            {0.78f, 0.2f},
                            {0.72f, 0.2f, White},
                            {0, 0.2f, Purple.Lighter(0.45f)}}),
                     Decal(Star(0.1f), Yellow).Up(0.91f).Laid().Around(8).Up(0.2f + Lift)}
            .Without(Downward);
    });
}

MeshPtr MoneyPrize(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Color money = Money(where);
        const Shape sack = Lathe(Straw, 10,
                                 {{0.34f, 0},
                                  {0.5f, 0.2f},
                                  {0.46f, 0.55f},
                                  {0.16f, 0.88f},
                                  {0.16f, 0.97f, Red},
                                  {0.32f, 1.16f, Straw},
                                  {0, 1.08f, Wood}});
        // The band is 0.01 higher and 0.02 deeper than the notes, so that it shows around them.
        // The second wad lies at 0.15, on top of that band.
        const Shape wad = Box({0.56f, 0.14f, 0.32f}, money) + Box({0.14f, 0.15f, 0.34f}, Cream);
        return Shape{sack,
                     Symbols::Badge(Symbols::Dollar(White), money)
                         .Scaled(0.5f)
                         .Pitch(12)
                         .At(0, 0.44f, -0.5f)
                         .Around(2),
                     (wad + wad.Yaw(20).Up(0.15f)).Yaw(55).At(-0.56f, 0, -0.25f),
                     Coins(5).At(0.58f, 0, -0.12f), Coins(3).At(0.4f, 0, -0.48f)}
            .Without(Downward);
    });
}

MeshPtr BootsPrize() {
    return Once([] {
        const Shape opening = Panel(0.22f, 0.22f, Ink, 0.06f).Laid().Up(0.37f + Lift);
        const Shape laces =
            Panel(0.16f, 0.03f, White).Row(2, {0, 0.06f, 0}).Laid().Pitch(10).At(0, 0.2f, 0.2f);
        // The boot is scaled along its own axes before it is turned. It must stand off the middle
        // before `Mirrored` makes the pair, and the last yaw then turns both boots together.
        return Shape{WingedBoot(), opening, laces}
            .Scaled({1.7f, 2, 2.2f})
            .Yaw(10)
            .At(0.33f, 0, -0.15f)
            .Mirrored()
            .Yaw(150);
    });
}

} // namespace Content::Models
