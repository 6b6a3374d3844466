/*
 * Models desert plants, rocks and roadside landmarks. As each builder captures nothing, its mesh
 * follows from the variant index alone, or is the same every time where there is none. Parts that
 * repeat in a circle are built about the vertical axis, copied with Around and only then moved
 * into place, because the copies turn about the origin. Signs and the caravan are drawn with their
 * front to -Z, where details sit a Lift before the surface so that they don't coincide with it.
 */
#include "Content/Models/Desert.h"

#include "Content/Models/Food.h"
#include "Content/Models/Plants.h"

namespace Content::Models {
namespace {

using Plants::CactusGreen;

// `reach` is the height of the tip above the arm's root, not its length sideways, which is fixed
// at 0.68. It should exceed 0.25, where the bend ends, or the tube would turn back down. The cap
// has the tube's radius and five sides, so it closes the end.
Shape CactusArm(float height, float reach) {
    return Tube({{0, 0, 0}, {0.5f, 0.02f, 0}, {0.68f, 0.25f, 0}, {0.68f, reach, 0}}, 0.2f, CactusGreen, 5)
               .Up(height) +
           Lathe(CactusGreen.Lighter(0.15f), 5, {{0.2f, 0}, {0, 0.14f}}).Yaw(18).At(0.68f, height + reach, 0);
}

Shape PricklyPear() {
    const Shape pad = Ball(1, CactusGreen.Mixed(Grass, 0.5f), 6).Scaled({0.27f, 0.36f, 0.11f}).Up(0.3f);
    const Shape twig = (pad.Scaled(0.8f) + Ball(0.08f, Red, 4).Up(0.56f)).Roll(35).At(-0.1f, 0.45f, 0);
    return {pad, twig, twig.Yaw(160)};
}

/// Four legs that lean in towards a height, tied by a band halfway up.
Shape Trestle(float foot, float top, float height, Color color) {
    // Halfway up, a straight leg is at the mean of its two ends, so the band meets it there: 1.25
    // and 0.9 give 1.075. The three tubes make one side, with the brace rising from the next leg's
    // foot, and Around supplies the other three.
    const float middle = (foot + top) / 2;
    return Shape{Tube({{foot, 0, foot}, {top, height, top}}, 0.1f, color, 4),
                 Tube({{-middle, height / 2, middle}, {middle, height / 2, middle}}, 0.06f, color, 3),
                 Tube({{-foot, 0.1f, foot}, {middle, height / 2, middle}}, 0.05f, color, 3)}
        .Around(4);
}

Shape WindWheel() {
    // Two vanes 36 degrees apart, repeated every 72, make ten evenly spaced ones that alternate in
    // colour. They are laid flat because Around turns about the vertical axis, and the final pitch
    // stands the wheel up again. The paint goes on before that, while the front still looks to -Z.
    const Shape vane = Extrusion({{-0.05, 0.2}, {-0.22, 1.05}, {0.22, 1.05}, {0.05, 0.2}}, 0.03f, White);
    return (vane.Laid() + vane.PaintedFacing(Behind, Coral).Laid().Yaw(36)).Around(5).Pitch(-90) +
           Ball(0.24f, Slate, 6);
}

} // namespace

MeshPtr Cactus(int variant) {
    return OnceEach(variant, 3, [](int i) {
        // Heights are 2.8, 2.45 and 2.1. The first form has two arms and no flower, the second two
        // arms and a pink flower, the third one arm and a yellow flower. The arms' roots scale
        // with the height, but their reach doesn't.
        const float height = 2.8f - 0.35f * float(i);
        return Standing(
            {Lathe(CactusGreen, 7,
                   {{0.3f, 0},
                    {0.33f, height - 0.35f},
                    {0.2f, height - 0.08f, CactusGreen.Lighter(0.15f)},
                    {0, height}})
                 .Flat(),
             CactusArm(height * 0.34f, 0.8f), i < 2 ? CactusArm(height * 0.52f, 0.6f).Yaw(180) : Shape{},
             i > 0 ? Plants::Blossom(i == 1 ? Pink : Yellow).Scaled(0.22f).Up(height + Lift) : Shape{}});
    });
}

MeshPtr Succulent(int variant) {
    return OnceEach(variant, 3, [](int i) {
        const Color sage = Color::Hex(0x6fbf9f);
        // A negative pitch raises the leaves: six lie low on the outside and four stand steeply in
        // the middle.
        const Shape agave = Frond(0.7f, 0.26f, sage).Pitch(-22).Around(6) +
                            Frond(0.7f, 0.22f, sage.Lighter(0.15f)).Pitch(-62).Around(4);
        return Standing(i == 0 ? Plants::BarrelCactus() : i == 1 ? PricklyPear() : agave);
    });
}

MeshPtr DesertSprig(int variant) {
    return OnceEach(variant, 3, [](int i) {
        if (i == 0)
            return Standing(
                {Lump({0.3f, 0.18f, 0.24f}, Sandstone, 1, 5),
                 Lump({0.17f, 0.12f, 0.15f}, Sandstone.Lighter(0.25f), 2, 4).At(0.42f, 0, -0.14f)});
        return Standing(i == 1 ? Plants::BarrelCactus().Scaled(0.55f)
                               : Plants::FlowerClump(Orange).Scaled(0.8f));
    });
}

MeshPtr PalmTree() {
    return Once([] {
        // The crown is finished at the origin and then moved to x 0.65, where the leaning trunk
        // ends. A change to the trunk's last point has to be repeated there.
        const Shape crown{Frond(1.8f, 0.8f, Leaf).Pitch(14).Around(6),
                          Frond(1.35f, 0.65f, Grass).Pitch(-18).Yaw(30).Around(3),
                          Ball(0.2f, Bark, 4).At(0, -0.2f, 0.22f).Around(3)};
        return Standing({Tube({{0, -0.05f, 0}, {0.08f, 1.3f, 0}, {0.3f, 2.5f, 0}, {0.65f, 3.5f, 0}}, 0.2f,
                              Wood.Darker(0.15f), 5),
                         crown.At(0.65f, 3.55f, 0)});
    });
}

MeshPtr DeadTree() {
    return Once([] {
        const Color wood = Color::Hex(0xa98a6b);
        return Standing({Lathe(wood, 5, {{0.3f, 0}, {0.17f, 0.4f}, {0.13f, 1.6f}, {0.03f, 2.4f}}),
                         Tube({{0, 0.9f, 0}, {0.6f, 1.35f, -0.1f}, {0.8f, 2, -0.1f}}, 0.08f, wood, 4),
                         Tube({{0, 1.25f, 0}, {-0.5f, 1.6f, 0.1f}, {-0.9f, 1.7f, 0}}, 0.07f, wood, 4),
                         Tube({{-0.45f, 1.55f, 0.1f}, {-0.5f, 2.1f, 0.2f}}, 0.05f, wood, 4)});
    });
}

MeshPtr Mesa(int variant) {
    return OnceEach(variant, 3, [](int i) {
        const Color pale = Sandstone.Mixed(Sand, 0.55f), dark = Sandstone.Darker(0.1f);
        // The profile starts at -0.2, so the foot is buried and dents in it leave no gap above the
        // ground.
        const Shape rock = Lathe(pale, 8,
                                 {{3.3f, -0.2f},
                                  {2.5f, 0.9f},
                                  {2.35f, 1.9f, dark},
                                  {2.3f, 2.35f, pale},
                                  {2.2f, 3.4f, Sandstone},
                                  {1.9f, 3.7f, pale}});
        const auto butte = [&](Vec3 scale, int seed) {
            return rock.Dented(0.13f, seed).Scaled(scale).Flat();
        };
        // The small butte is moved out before it is turned, so the yaw carries it round the large
        // one, to 0, 65 or 130 degrees. The large one grows with the index, from 2.96 to 4.07
        // high.
        return Standing({butte({1, 0.8f + 0.15f * float(i), 0.85f}, i),
                         butte({0.42f, 0.55f, 0.42f}, i + 3).At(2.7f, 0, -1).Yaw(float(65 * i))});
    });
}

MeshPtr CattleSkull() {
    return Once([] {
        const Shape skull{
            Extrusion(
                {{-0.24, 0.25}, {0.24, 0.25}, {0.24, -0.02}, {0.11, -0.4}, {-0.11, -0.4}, {-0.24, -0.02}},
                0.22f, White, 0.05f),
            Decal(Circle(0.065f, 5), Ink).At(0.11f, 0.03f, -0.11f - Lift).Mirrored(),
            Extrusion({{0.22, 0.1}, {0.22, 0.24}, {0.42, 0.28}, {0.5, 0.52}, {0.54, 0.18}}, 0.1f, Cream)
                .Mirrored()};
        return skull.Pitch(72).Up(0.18f);
    });
}

MeshPtr DinerSign() {
    return Once([] {
        const Outline board{{-1.9, 0.5}, {-1.5, 1.05}, {1.7, 1.25}, {1.9, -0.6}, {1.4, -1.1}, {-1.6, -0.9}};
        const Shape arrow = Extrusion({{-1.6, 0},
                                       {-0.9, 0.55},
                                       {-0.9, 0.24},
                                       {1.3, 0.24},
                                       {1.3, -0.24},
                                       {-0.9, -0.24},
                                       {-0.9, -0.55}},
                                      0.4f, Red, 0.05f) +
                            Decal(Circle(0.1f, 6), Lamp).Row(6, {0.42f, 0, 0}).At(0, 0, -0.2f - Lift);
        // The sausage is stretched before it is rolled, so the scale follows its own length; the
        // other way round, it would be skewed. The board's lower edge comes down to about 3, below
        // the tops of the posts at 3.3, which therefore end inside it.
        const Shape sign{Extrusion(board, 0.36f, Teal, 0.07f),
                         Decal(Inset(board, 0.22f), Cream).At(0, 0, -0.18f - Lift),
                         Food::Sausage().Pitch(-90).Scaled({4, 3.6f, 2.4f}).Roll(10).At(0, 0, -0.2f),
                         Extrusion(Star(0.6f), 0.24f, Yellow).Roll(-15).At(1.55f, 1.25f, -0.2f)};
        return Standing({Block({1.8f, 0.3f, 0.9f}, 0.08f, Pavement),
                         Cylinder(0.13f, 3.3f, White, 6).At(0.5f, 0, 0).Mirrored(), arrow.Up(2.1f),
                         sign.Pitch(12).At(0, 4.1f, 0.15f)});
    });
}

MeshPtr WaterTower() {
    return Once([] {
        // Rings that share a height make flat steps: the deck's top at 0.14, the eave at 2. Each
        // hoop is a short stretch in Slate, and the next ring returns to Wood.
        const Shape tank = Lathe(Bark, 10,
                                 {{1.5f, 0},
                                  {1.5f, 0.14f},
                                  {1.25f, 0.14f},
                                  {1.25f, 0.55f, Wood},
                                  {1.25f, 0.68f, Slate},
                                  {1.25f, 1.3f, Wood},
                                  {1.25f, 1.43f, Slate},
                                  {1.25f, 2, Wood},
                                  {1.42f, 2, Teal},
                                  {0.12f, 2.8f},
                                  {0, 3.05f, White}});
        // The tank starts at 2.95 and the legs end at 3, so they reach 0.05 into the deck.
        return Standing({Trestle(1.25f, 0.9f, 3, Bark), tank.Flat().Up(2.95f)});
    });
}

MeshPtr WindPump() {
    return Once([] {
        const Shape tail =
            Extrusion({{0, -0.05}, {0, 0.05}, {0.9, 0.05}, {1.5, 0.4}, {1.5, -0.4}, {0.9, -0.05}}, 0.05f,
                      Teal)
                .Yaw(-60);
        // Wheel and tail are joined first so that they tilt as one. The wheel stands 0.35 before
        // the mast to turn clear of it.
        return Standing(
            {Trestle(0.75f, 0.12f, 4.5f, Slate), (WindWheel().At(0, 0, -0.35f) + tail).Pitch(10).Up(4.55f)});
    });
}

MeshPtr Caravan() {
    return Once([] {
        const Outline side{{-2, 0.4},   {-2.15, 1.2}, {-1.9, 2},   {-1.2, 2.35},
                           {1.2, 2.35}, {1.9, 2},     {2.15, 1.2}, {2, 0.4}};
        const Shape fittings{Panel(3.7f, 0.2f, Teal).Up(0.95f),
                             Panel(0.8f, 0.5f, Sky, 0.12f).At(1.2f, 1.45f, 0).Mirrored(),
                             Panel(0.7f, 1.35f, Coral, 0.12f).At(0, 1.2f, -Lift)};
        // One cylinder serves as both wheels: at 2.1 long it passes through the 2 deep body and
        // shows 0.05 on either side. Its radius of 0.38 at a height of 0.35 sets it 0.03 into the
        // ground. The door lies a further Lift out, over the stripe.
        return Standing(Shape{Extrusion(side, 2, Steel.Lighter(0.3f), 0.22f), fittings.At(0, 0, -1 - Lift),
                              StripedAwning(2.4f, Coral).Scaled({1, 0.5f, 0.6f}).At(0, 2.15f, -0.95f),
                              Extrusion(Circle(0.38f, 8), 2.1f, Rubber).At(-1, 0.35f, 0),
                              Block({0.8f, 0.16f, 0.6f}, 0.06f, White).At(0.5f, 2.35f, 0.1f),
                              Box({0.7f, 0.1f, 0.14f}, Slate).At(2.3f, 0.45f, 0),
                              Box({0.1f, 0.45f, 0.1f}, Slate).At(2.5f, 0, 0)});
    });
}

} // namespace Content::Models
