/*
 * Models the things that are carried, sold or cleared away. Private functions shape single goods,
 * and Goods picks one of them by its number, while the other meshes have a function each. Shapes
 * shared with furniture and signs come from Food. Prints and labels are added before a leaning
 * item is pitched, so that they lean with it.
 */
#include "Content/Models/Items.h"

#include "Content/Models/Food.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

Shape Milk() {
    return Loft(Sky, {{0, 0.2f, 0.3f},
                      {0.14f, 0.2f, 0.3f},
                      {0.36f, 0.2f, 0.3f, 0, 0, White},
                      {0.5f, 0.2f, 0.02f, 0, 0, Sky}})
        .Flat()
        .Row(2, {0.23f, 0, 0});
}

Shape Crisps() {
    return Shape{Loft(Red, {{0, 0.44f, 0.06f},
                            {0.12f, 0.4f, 0.24f, 0, 0, Yellow},
                            {0.4f, 0.4f, 0.24f},
                            {0.52f, 0.46f, 0.03f, 0, 0, Red}}),
                 Decal(Circle(0.12f, 6), Red).At(0, 0.26f, -0.12f - Lift)}
        .Pitch(20);
}

Shape Apples() {
    const Shape apple = Dome(0.12f, Red, 5).Without(Downward).Scaled({1, 1.3f, 1});
    // One apple off the centre, mirrored in X and in Z, fills the crate with four.
    return Loft(Wood, {{0, 0.38f, 0.34f}, {0.2f, 0.46f, 0.42f}}).PaintedFacing(Upward, Bark) +
           apple.At(0.105f, 0.2f, 0.095f).Mirrored().MirroredZ();
}

Shape Cereal() {
    return Shape{Box({0.4f, 0.5f, 0.2f}, Purple).PaintedFacing(Upward, Yellow),
                 Symbols::Badge(Decal(Star(0.55f), Orange), White).Scaled(0.32f).At(0, 0.27f, -0.1f - Lift)}
        .Pitch(12);
}

Shape Melon() {
    const Outline slice{{-0.24, 0.36}, {-0.2, 0.14}, {-0.08, 0}, {0.08, 0}, {0.2, 0.14}, {0.24, 0.36}};
    // Rind and flesh share one outline. Scaled by 0.8 and raised by 0.072, the flesh still reaches
    // the top edge (0.36 x 0.8 + 0.072 = 0.36) but leaves the rind showing below. The seeds need a
    // second Lift to lie in front of the flesh.
    return Shape{Extrusion(slice, 0.2f, Leaf).PaintedFacing(Upward, Red),
                 Decal(slice, Red).Scaled(0.8f).At(0, 0.072f, -0.1f - Lift),
                 Panel(0.03f, 0.06f, Ink).Row(3, {0.1f, 0, 0}).At(0, 0.24f, -0.1f - 2 * Lift)}
        .Pitch(25);
}

} // namespace

MeshPtr Banknote(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Color color = Money(where);
        // Two Lifts are taken off the height to make room for the print. The pale panel lies half
        // a Lift above the paper and the marks a whole one, which leaves one Lift free below
        // BanknoteSize.y. Notes stacked at that height therefore share no plane.
        const Vec3 size = BanknoteSize - Vec3(0.03f, 2 * Lift, 0.03f);
        return Shape{Box(size, color).Shaded(0.7f, 0, size.y),
                     Panel(size.x - 0.1f, size.z - 0.1f, color.Lighter(0.42f)).Laid().Up(size.y + Lift / 2),
                     Decal(Circle(0.115f, 8), color.Darker(0.15f)).Laid().Up(size.y + Lift),
                     Panel(0.06f, 0.12f, color).Row(2, {0.42f, 0, 0}).Laid().Up(size.y + Lift)};
    });
}

MeshPtr ProductBox() {
    return Once([] { return Food::Carton(); });
}

MeshPtr Goods(int variant) {
    return OnceEach(variant, GoodsCount, [](int i) {
        // The position in this list is the variant. GoodsCount must not be larger than the list,
        // or the index would run past its end, so change both together.
        const Shape all[] = {Food::Bottle(Bark.Darker(0.2f), Red).Row(2, {0.23f, 0, 0}),
                             Milk(),
                             Crisps(),
                             Apples(),
                             Cereal(),
                             Melon()};
        return all[i];
    });
}

MeshPtr HotDog() {
    return Once([] { return Food::Sausage().Scaled({0.95f, 0.9f, 1}); });
}

MeshPtr HotDogBox() {
    return Once([] {
        const Shape stripe = Panel(0.1f, 0.28f, Red).Up(0.15f);
        // The walls rise to 0.3, step in by 0.03 and drop to a cream lid at 0.2, which leaves a
        // raised red rim. The stripes span 0.01 to 0.29 and so stay clear of both edges.
        return Shape{Loft(White, {{0, 0.8f, 0.62f},
                                  {0.3f, 0.8f, 0.62f},
                                  {0.3f, 0.74f, 0.56f, 0, 0, Red},
                                  {0.2f, 0.74f, 0.56f, 0, 0, Cream}}),
                     stripe.Row(4, {0.2f, 0, 0}).At(0, 0, -0.31f - Lift).MirroredZ(),
                     stripe.Row(3, {0.2f, 0, 0}).At(0, 0, -0.4f - Lift).Yaw(90).Mirrored()};
    });
}

MeshPtr Leftovers() {
    return Once([] {
        return Shape{
            Lathe(White, 8, {{0.2f, 0}, {0.3f, 0.08f}, {0.2f, 0.05f}}),
            Decal(Star(0.15f), Red).Dented(0.004f).Laid().At(-0.04f, 0.05f + Lift, -0.05f),
            Block({0.2f, 0.11f, 0.16f}, 0.04f, Wood).Without(Downward).Yaw(30).At(0.1f, 0.06f, 0.02f),
            Ball(0.1f, Glass, 5).Dented(0.02f).Flat().At(-0.1f, 0.12f, 0.1f)};
    });
}

MeshPtr ToiletTrash() {
    return Once([] {
        const Color bag = Color::Hex(0x5d7391);
        return Lathe(bag, 7,
                     {{0.2f, 0}, {0.3f, 0.13f}, {0.25f, 0.32f}, {0.07f, 0.43f}, {0.07f, 0.5f, Yellow}})
                   .Dented(0.015f)
                   .Flat() +
               Extrusion({{0, 0}, {0.12, 0.17}, {0.22, 0.04}}, 0.08f, Yellow).Mirrored().Up(0.45f);
    });
}

MeshPtr ToiletPaper() {
    return Once([] {
        // The profile turns in at the top and goes 0.1 down inside, enough to show a cardboard
        // core without a hole right through.
        return Lathe(White, 8, {{0.18f, 0}, {0.18f, 0.3f}, {0.07f, 0.3f}, {0.06f, 0.2f, Cardboard}}) +
               Box({0.2f, 0.28f, 0.015f}, White).At(0.14f, 0.01f, -0.165f);
    });
}

} // namespace Content::Models
