/*
 * Builds small goods as plain shapes, not meshes, so that other models can still scale, repeat and
 * combine them.
 */
#include "Content/Models/Food.h"

#include "Content/Models/Items.h"

namespace Content::Models::Food {

Shape Sausage() {
    const Shape bun = Loft(
        Color::Hex(0xe9a653),
        {{0, 0.48f, 0.22f}, {0.08f, 0.58f, 0.3f, 0.06f}, {0.15f, 0.5f, 0.24f, 0, 0, Color::Hex(0xf8c880)}});
    const Shape sausage =
        Lathe(Color::Hex(0xcf452f), 5, {{0, -0.37f}, {0.075f, -0.3f}, {0.075f, 0.3f}, {0, 0.37f}});
    const Shape mustard =
        Stroke({{-0.24, -0.02}, {-0.12, 0.025}, {0, -0.025}, {0.12, 0.025}, {0.24, -0.02}}, 0.04f, Yellow);
    // The sausage is modelled upright and laid along X, half sunk in the bun, whose top is at
    // 0.15. The mustard goes close to its upper side, at 0.15 + 0.075 = 0.225.
    return {bun, sausage.Roll(90).Pitch(90).Up(0.15f), mustard.Laid().Up(0.222f)};
}

Shape Carton() {
    const Vec3 size = ProductBoxSize;
    const Shape front{Panel(0.14f, 0.14f, Cream).Up(size.y - 0.12f),
                      Panel(0.14f, 0.1f, Red).At(0.16f, 0.12f, 0)};
    // The block is one Lift lower than the full size, so that the tape can lie at size.y without
    // sharing a plane with the top.
    return {Block(size - Vec3(0.02f, Lift, 0.02f), 0.04f, Cardboard).Shaded(0.76f, 0, size.y),
            Panel(0.14f, size.z - 0.1f, Cream).Laid().Up(size.y), front.At(0, 0, -size.z / 2).Around(2)};
}

Shape Bottle(Color drink, Color cap) {
    return Lathe(drink, 5,
                 {{0.11f, 0}, {0.11f, 0.1f}, {0.11f, 0.28f, cap}, {0.05f, 0.42f, drink}, {0.055f, 0.5f, cap}})
        .Without(Downward);
}

Shape Sauces() {
    return (Bottle(Red, White).At(-0.13f, 0, 0) + Bottle(Yellow, White).At(0.13f, 0, 0)).Scaled(0.7f);
}

} // namespace Content::Models::Food
