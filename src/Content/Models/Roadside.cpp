/*
 * Models the forecourt's decorations by joining simple solids and flat pictures into one Shape per
 * model. Apart from Bunting, the builders pass a lambda to one of the Once helpers; it captures
 * nothing and gets the setting or number as its own parameter, so the look depends on the key
 * alone. Bunting takes a free length and turns its Shape into a mesh itself. Flat pictures on a
 * front are stacked towards -Z in steps of Lift.
 */
#include "Content/Models/Roadside.h"

#include "Content/Models/Food.h"
#include "Content/Models/Kit.h"
#include "Content/Models/Plants.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {

namespace {

constexpr Color Water = Color::Hex(0x6fd0f0);

Shape Balloon(Color color, Vec3 at) {
    return {Tube({{0, 0.15f, 0}, at}, 0.015f, White, 3),
            Lathe(color, 8, {{0, 0}, {0.26f, 0.24f}, {0.34f, 0.48f}, {0.24f, 0.72f}, {0, 0.8f}}).At(at)};
}

// The variant must be 0 to 2, as it indexes the three petal colours. In the desert it shapes the
// planting instead: variant 0 gives a centre cactus stretched to 1.4 times its height with 3 small
// ones around it, variant 2 one of plain height with 5.
Shape BedPlants(Setting setting, int variant) {
    if (setting == Setting::Desert)
        return Plants::BarrelCactus().Scaled({1, 1.4f - 0.2f * float(variant), 1}) +
               Plants::BarrelCactus().Scaled(0.5f).At(0, 0, 0.68f).Around(3 + variant);
    constexpr Color petals[] = {Pink, Yellow, Coral};
    return Plants::FlowerClump(White).Up(0.12f) +
           Plants::FlowerClump(petals[variant]).At(0, 0, 0.62f).Around(5);
}

} // namespace

MeshPtr Bunting(float length, Setting setting) {
    constexpr float Height = 4.3f, Sag = 0.55f;
    const Color colors[] = {Trim(setting), Yellow, Sky, White, Pink};
    // Whole flags only: a length of 10 gives int(16.13) = 16 flags, each 0.625 wide so that they
    // fill the string. Below 0.62 the count is 0, the loop never runs and knot never divides by
    // it.
    const int count = int(length / 0.62f);
    // `along` runs from -1 at one mast to 1 at the other, and the parabola lets the string hang:
    // 4.3 high at both ends, 3.75 in the middle.
    const auto knot = [&](int i) {
        const float along = 2 * float(i) / float(count) - 1;
        return Vec3(along * length / 2, Height - Sag * (1 - along * along), 0);
    };
    Shape bunting = (Lathe(White, 6, {{0.16f, 0}, {0.07f, 0.3f}, {0.06f, Height}}) +
                     Ball(0.14f, Yellow, 6).Up(Height + 0.1f))
                        .At(length / 2, 0, 0)
                        .Mirrored();
    for (int i = 0; i < count; ++i)
        bunting.AddFace({knot(i), knot(i + 1), (knot(i) + knot(i + 1)) / 2.f + Vec3(0, -0.55f, -0.3f)},
                        colors[i % 5]);
    return bunting.ToMesh();
}

MeshPtr Balloons(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        return Standing({Lathe(Slate, 6, {{0.18f, 0}, {0.1f, 0.2f}}),
                         Balloon(Trim(where), {-0.32f, 1.4f, -0.05f}), Balloon(Yellow, {0.32f, 1.3f, -0.1f}),
                         Balloon(Sky, {0.04f, 1.8f, 0.15f})});
    });
}

MeshPtr AirPump() {
    return Once([] {
        const Shape dial = Symbols::Badge(Panel(0.1f, 0.5f, Red).Up(0.18f).Roll(-35), White);
        return Standing(
            {Block({0.7f, 0.12f, 0.6f}, 0.04f, Stone), Block({0.5f, 1.05f, 0.36f}, 0.07f, Navy).Up(0.12f),
             Shape{Extrusion(Circle(0.3f, 10), 0.14f, Steel), dial.Scaled(0.48f).At(0, 0, -0.07f - Lift)}
                 .Pitch(35)
                 .At(0, 1.2f, -0.08f),
             Border(Circle(0.2f, 8), 0.07f, Yellow).At(0, 0.58f, -0.18f - Lift)});
    });
}

MeshPtr WashBucket(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Shape squeegee = Cylinder(0.03f, 0.6f, Ink, 4) + Box({0.36f, 0.1f, 0.08f}, Yellow).Up(0.58f);
        return Standing(
            {Lathe(Trim(where), 8, {{0.2f, 0}, {0.26f, 0.42f}, {0.21f, 0.42f, White}, {0, 0.36f, Water}}),
             squeegee.Roll(16).Up(0.25f)});
    });
}

MeshPtr RoundBed(Setting setting, int variant) {
    // Variants from 0 up wrap into levels 1 to 3, and number - 1 turns the level back into an
    // index: variant 4 becomes level 2, which in the country means petals[1], Yellow.
    return OnceEachLevel(setting, variant % 3 + 1, 3, [](Setting where, int number) {
        const bool isCountry = where == Setting::Country;
        const Shape ring = Lathe(
            isCountry ? Cream : Sandstone, 12,
            {{1.25f, 0}, {1.2f, 0.16f}, {1.06f, 0.16f}, {1.04f, 0.1f}, {0, 0.1f, isCountry ? Bark : Cream}});
        return Standing(ring.Flat() + BedPlants(where, number - 1).Up(0.1f));
    });
}

MeshPtr Hedge() {
    return Once([] {
        return Standing(
            Lump({0.56f, 0.46f, 0.4f}, Pine.Mixed(Leaf, 0.55f), 3).Row(3, {0.7f, 0, 0}).Up(0.26f));
    });
}

MeshPtr SteppingStones(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        Shape stones;
        // The centres come out at X -1.38, -0.46, 0.46 and 1.38. The stones are drawn upright, so
        // the zigzag of 0.1 in Y becomes one across the ground once Laid has turned them.
        for (int i = 0; i < 4; ++i)
            stones += Decal(Blot(0.42f, i), where == Setting::Country ? Pavement : Sandstone.Lighter(0.3f))
                          .At(0.92f * (float(i) - 1.5f), i % 2 == 0 ? 0.1f : -0.1f, 0);
        return stones.Laid().Up(0.01f);
    });
}

MeshPtr Fountain() {
    return Once([] {
        return Standing(
            {Lathe(Cream, 12, {{1.3f, 0}, {1.3f, 0.42f}, {1.1f, 0.42f}, {1.1f, 0.3f}, {0, 0.3f, Water}})
                 .Flat(),
             Lathe(Cream, 8,
                   {{0.26f, 0.3f}, {0.14f, 0.8f}, {0.55f, 1.05f}, {0.45f, 1.05f}, {0, 1.02f, Water}})});
    });
}

MeshPtr Billboard(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Shape picture = where == Setting::Country
                                  ? Symbols::Badge(Symbols::FuelPump(Coral), White).Scaled(1.6f)
                                  : Food::Sausage().Pitch(-90).Scaled({2.8f, 2.8f, 0.6f}).Roll(15);
        // The board is 0.2 thick, so its front is at -0.1. The tinted panel lies one Lift before
        // it and the picture two, which keeps the layers from fighting over the same depth.
        const Shape board{Extrusion(Rectangle(4.2f, 2.3f, 0.2f), 0.2f, White, 0.05f),
                          Panel(3.9f, 2, Trim(where), 0.12f).At(0, 0, -0.1f - Lift),
                          (picture.At(0.8f, 0, 0) +
                           Decal(Symbols::ArrowUp(), Yellow).Roll(90).Scaled(1.3f).At(-1.05f, 0, 0))
                              .At(0, 0, -0.1f - 2 * Lift)};
        return Standing({Box({0.2f, 1.9f, 0.2f}, Bark).At(1.4f, 0, 0).Mirrored(), board.Pitch(14).Up(2.6f)});
    });
}

} // namespace Content::Models
