/*
 * Models the plants, farm buildings and animals of the countryside from simple solids and flat
 * decals. Each public function hands a builder to one of the Once helpers, and the builder
 * captures nothing, so a mesh depends only on the index, setting or level it is given. Private
 * helpers build parts about their own origin, and the builders colour, scale and place them.
 * Buildings have their front to -Z, while the cow and the sheep face +Z, which is why Eyes turns
 * its panels round.
 */
#include "Content/Models/Countryside.h"

#include "Content/Models/Plants.h"

namespace Content::Models {
namespace {

constexpr Color Soil = Color::Hex(0x9c6b43), BarnRed = Color::Hex(0xd9483b);

Shape Trunk(float height) {
    return Lathe(Bark, 5, {{0.32f, 0}, {0.18f, height}}).Without(Upward);
}

/// Berries or apples, spread over the top and front of a ball about the origin.
Shape Fruit(float size, float ballRadius, Color color) {
    // Each fruit is centred on the ball's surface, so half of it shows. The pitch raises it and
    // the yaw then carries it round: at a radius of 1.17, 20 degrees gives a height of 0.40 and 55
    // degrees 0.96.
    const Shape one = Ball(size, color, 4).At(0, 0, -ballRadius);
    return {one.Pitch(20).Yaw(25), one.Pitch(55).Yaw(-40), one.Pitch(50).Yaw(100), one.Pitch(30).Yaw(200)};
}

Shape Crop(int kind) {
    if (kind == 0)
        return Dome(0.3f, Grass.Lighter(0.25f), 5) + Decal(Star(0.5f), Leaf).Laid().Up(0.06f);
    if (kind == 1)
        return Lathe(Orange, 6, {{0.24f, 0}, {0.34f, 0.2f}, {0.16f, 0.38f}, {0, 0.5f, Leaf}}).Flat();
    return Plants::Blades(Straw).Scaled(1.8f);
}

Shape Duck() {
    return {Dome(0.24f, Yellow, 6).Scaled({1.3f, 1, 1}), Ball(0.15f, Yellow, 6).At(0.2f, 0.3f, 0),
            Box({0.14f, 0.05f, 0.12f}, Orange).At(0.37f, 0.25f, 0)};
}

// The border lies one Lift before the cross and covers its ends. The bars lean 46 degrees because
// the door's diagonal does, 2.2 across by 2.1 up, and at 2.7 long they stay inside that diagonal
// of about 3.04.
Shape BarnDoor() {
    return {Panel(2.2f, 2.1f, BarnRed.Darker(0.2f)),
            Border(Rectangle(2.2f, 2.1f), 0.14f, White).At(0, 0, -2 * Lift),
            Panel(0.14f, 2.7f, White).Roll(46).Mirrored().At(0, 0, -Lift)};
}

// Only the right half of the roof is outlined, and mirroring closes it at the ridge. Its underside
// starts at 4.62, below the gable's peak at 4.7, so no gap shows. At 5.5 it overhangs the 5 deep
// walls by 0.25 at each end.
Shape BarnHouse() {
    const Outline gable{{-2.4, 0}, {-2.4, 2.5}, {-1.6, 3.9}, {0, 4.7}, {1.6, 3.9}, {2.4, 2.5}, {2.4, 0}};
    const Outline roof{{0, 4.62}, {0, 4.9}, {1.74, 4.04}, {2.7, 2.35}, {2.5, 2.25}, {1.56, 3.84}};
    return {
        Extrusion(gable, 5, BarnRed).Flat(),
        Extrusion(roof, 5.5f, Slate).Flat().PaintedFacing(Behind, White).Mirrored(),
        BarnDoor().At(0, 1.05f, -2.5f - Lift),
        (Decal(Circle(0.5f, 8), White) + Decal(Circle(0.36f, 8), Straw).At(0, 0, -Lift))
            .At(0, 3.1f, -2.5f - Lift),
        Box({0.2f, 2.4f, 0.2f}, White).At(2.34f, 0, -2.44f).Mirrored(),
        Loft(White, {{4.6f, 0.8f, 0.8f}, {5.3f, 0.8f, 0.8f}, {5.3f, 1.1f, 1.1f}, {5.8f, 0, 0, 0, 0, BarnRed}})
            .Flat()};
}

// One leg is mirrored twice to make four. The tops are left out, so the body has to reach below
// `height`: the cow's legs are 0.5 high and its body starts at 0.42.
Shape FourLegs(Vec2 apart, float height, Color color) {
    return Box({0.18f, height, 0.18f}, color)
        .Without(Upward)
        .At(apart.x / 2, 0, apart.y / 2)
        .Mirrored()
        .MirroredZ();
}

Shape Eyes(float apart, Color color) {
    return Panel(0.07f, 0.09f, color).Yaw(180).At(apart / 2, 0, Lift).Mirrored();
}

} // namespace

MeshPtr Tree(int variant) {
    // The count must match the number of colours, since the index goes straight into `leaves`. The
    // fruit is raised by the same 2.4 as the crown it sits on, and the lumps get different seeds
    // so that they don't share one form.
    return OnceEach(variant, 5, [](int i) {
        constexpr Color leaves[] = {Leaf, Color::Hex(0x8fd14f), Color::Hex(0x3fa557), Color::Hex(0xffb3cf),
                                    Color::Hex(0xf5b93f)};
        const Shape extra =
            i == 2 ? Fruit(0.17f, 1.17f, Red).Up(2.4f)
                   : Lump({0.8f, 0.7f, 0.8f}, leaves[i].Lighter(0.1f), i + 7).At(0.8f, 1.8f, -0.45f);
        return Standing({Trunk(1.5f), Lump({1.25f, 1.15f, 1.25f}, leaves[i], i, 8).Up(2.4f), extra,
                         Lump({0.7f, 0.6f, 0.7f}, leaves[i].Darker(0.06f), i + 3, 5).At(-0.9f, 1.85f, 0)});
    });
}

MeshPtr PineTree(int variant) {
    return OnceEach(variant, 3, [](int i) {
        const Color color = Pine.Mixed(Leaf, 0.25f * float(i));
        // Each tier starts below the tip of the one beneath: the first ends at 2.4, the second
        // starts at 1.65 and ends at 3.01, the third starts at 2.55.
        const Shape tier =
            Lathe(color, 7, {{1.15f, 0}, {0, 1.7f}}).Dented(0.06f, i).Flat().Shaded(0.82f, 0, 1);
        return Standing({Trunk(0.8f), tier.Up(0.7f), tier.Scaled(0.8f).Yaw(25).Up(1.65f),
                         tier.Scaled({0.56f, 0.75f, 0.56f}).Up(2.55f)});
    });
}

MeshPtr Bush(int variant) {
    return OnceEach(variant, 3, [](int i) {
        const Color color = Leaf.Mixed(i == 1 ? Pine : Grass, 0.3f);
        return Standing({Lump({0.66f, 0.6f, 0.62f}, color, i, 7).Up(0.35f),
                         Lump({0.45f, 0.4f, 0.45f}, color.Lighter(0.12f), i + 4).At(0.6f, 0.22f, -0.15f),
                         i == 2 ? Fruit(0.1f, 0.58f, Pink).Up(0.35f) : Shape{}});
    });
}

MeshPtr Flowers(int variant) {
    return OnceEach(variant, 4, [](int i) {
        constexpr Color petals[] = {White, Yellow, Pink, Purple.Lighter(0.3f)};
        return Plants::FlowerClump(petals[i]);
    });
}

MeshPtr GrassTuft(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        return Plants::Blades(where == Setting::Country ? Leaf.Mixed(Grass, 0.3f) : Color::Hex(0xc9a24e));
    });
}

MeshPtr Rock(Setting setting, int variant) {
    // Levels start at 1, so the variant is folded into 1 to 3, and abs keeps the remainder from
    // going negative: -4 gives 2. That number is both the seed and the height, from 0.5 to 0.7.
    return OnceEachLevel(setting, std::abs(variant) % 3 + 1, 3, [](Setting where, int seed) {
        const Color color = where == Setting::Country ? Stone : Sandstone;
        return Standing(
            {Lump({0.7f, 0.4f + 0.1f * float(seed), 0.58f}, color, seed).Up(0.2f),
             Lump({0.3f, 0.24f, 0.28f}, color.Lighter(0.15f), seed + 5, 5).At(0.72f, 0.06f, -0.3f)});
    });
}

MeshPtr HayBale() {
    return Once([] {
        // This is half a bale, with its axis upright. The face where the halves meet is dropped
        // before the roll, while it still points down. The rings at height 0.6 add no height; they
        // paint circles on the end.
        const Shape half = Lathe(Straw, 10,
                                 {{0.65f, 0},
                                  {0.65f, 0.22f},
                                  {0.65f, 0.3f, Bark},
                                  {0.65f, 0.52f, Straw},
                                  {0.55f, 0.6f},
                                  {0.34f, 0.6f, Straw.Lighter(0.3f)},
                                  {0.24f, 0.6f, Straw.Darker(0.1f)},
                                  {0, 0.6f, Straw.Lighter(0.3f)}});
        return Standing(half.Without(Downward).Roll(90).Mirrored().Up(0.6f));
    });
}

MeshPtr CropField(int variant) {
    return OnceEach(variant, 3, [](int i) {
        const Shape furrow = Loft(Soil.Lighter(0.12f), {{0.03f, 4.7f, 0.9f}, {0.16f, 4.4f, 0.5f}}) +
                             Crop(i).Row(5, {0.9f, 0, 0}).Up(0.14f);
        return Shape{Panel(5, 4, Soil, 0.3f).Laid().Up(0.03f), furrow.Row(3, {0, 0, 1.25f})}.Without(
            Downward);
    });
}

MeshPtr Pond() {
    return Once([] {
        // The layers are drawn upright, each a Lift nearer to -Z, and then laid flat, which turns
        // y into z. The scale leaves z alone, so the spacing survives. One lily pad lands at x
        // 1.35 and z -0.35 * 0.75, about -0.26, where the blossom below is placed; move them
        // together.
        const Shape water{Decal(Blot(2.9f, 2), Sand),
                          Decal(Blot(2.6f, 2), Color::Hex(0x6fd0f0)).At(0, 0, -Lift),
                          Decal(Blot(1.8f, 2), Color::Hex(0x52bbe8)).At(0, 0, -2 * Lift),
                          Decal(Circle(0.3f, 7), Leaf).Row(2, {0.7f, 0.5f, 0}).At(1, -0.6f, -3 * Lift)};
        const Shape reeds = Plants::Blades(Pine).Scaled({1.4f, 2.4f, 1.4f});
        return Shape{water.Scaled({1, 0.75f, 1}).Laid().Up(0.03f),
                     reeds.At(-1.7f, 0, 1.1f),
                     reeds.At(-1, 0, 1.5f),
                     reeds.At(2, 0, 0.6f),
                     Duck().Yaw(20).At(-0.5f, 0.05f, 0),
                     Plants::Blossom(Pink).Scaled(0.18f).At(1.35f, 0.1f, -0.27f)}
            .Without(Downward);
    });
}

MeshPtr Barn() {
    return Once([] {
        const Shape silo = Lathe(Cream, 10,
                                 {{1.15f, 0},
                                  {1.15f, 1.5f},
                                  {1.15f, 1.7f, Steel},
                                  {1.15f, 3, Cream},
                                  {1.15f, 3.2f, Steel},
                                  {1.15f, 4.3f, Cream}}) +
                           Dome(1.22f, BarnRed, 12).Up(4.3f);
        // The offsets centre the pair: the house's roof reaches -3.8 on one side and the silo's
        // dome 3.82 on the other.
        return Standing(BarnHouse().At(-1.1f, 0, 0) + silo.At(2.6f, 0, 0.8f));
    });
}

MeshPtr Cow() {
    return Once([] {
        const Shape head{Block({0.6f, 0.56f, 0.5f}, 0.1f, White),
                         Block({0.54f, 0.28f, 0.24f}, 0.07f, Pink.Lighter(0.3f)).At(0, 0, 0.3f),
                         Eyes(0.24f, Ink).At(0, 0.38f, 0.25f),
                         Lathe(Straw, 4, {{0.07f, 0}, {0, 0.22f}}).At(0.17f, 0.54f, 0).Mirrored(),
                         Box({0.2f, 0.12f, 0.08f}, Ink).At(0.38f, 0.36f, 0).Mirrored()};
        const Shape spot = Decal(Blot(0.27f, 1), Ink);
        // The body runs from 0.42 to 1.22 and is 0.9 wide, so the spots lie a Lift beyond 1.22 and
        // 0.45. Resizing it means moving them too.
        return Standing({FourLegs({0.5f, 1}, 0.5f, Cream),
                         RoundedBox({0.9f, 0.8f, 1.5f}, 0.15f, White).Up(0.42f), head.At(0, 0.85f, 0.85f),
                         spot.Laid().Row(2, {0.08f, 0, 0.62f}).Up(1.22f + Lift),
                         spot.Yaw(90).At(-0.45f - Lift, 0.82f, 0).Mirrored()});
    });
}

MeshPtr Sheep() {
    return Once([] {
        const Shape head{Block({0.36f, 0.38f, 0.36f}, 0.07f, Rubber), Eyes(0.14f, White).At(0, 0.22f, 0.18f),
                         Box({0.66f, 0.08f, 0.1f}, Rubber).Up(0.24f),
                         Lump({0.2f, 0.13f, 0.2f}, White, 2, 5).Up(0.42f)};
        return Standing({FourLegs({0.4f, 0.55f}, 0.35f, Rubber),
                         Lump({0.52f, 0.42f, 0.62f}, White, 4, 8).Up(0.64f), head.At(0, 0.6f, 0.65f)});
    });
}

} // namespace Content::Models
