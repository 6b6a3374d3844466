/*
 * Builds small plants as Shapes from a few primitives, shaping one frond, petal or blade and then
 * repeating it in a ring with Around.
 */
#include "Content/Models/Plants.h"

namespace Content::Models::Plants {

Shape FlowerClump(Color petals) {
    const Shape blossom = Blossom(petals).Scaled(0.2f).Pitch(-12);
    return {Frond(0.5f, 0.3f, Leaf).Without(Downward, 60).Pitch(-22).Around(5),
            blossom.At(-0.2f, 0.3f, -0.12f), blossom.At(0.2f, 0.26f, -0.1f), blossom.At(0, 0.38f, 0.16f)};
}

Shape BarrelCactus() {
    return Lathe(CactusGreen, 8, {{0.3f, 0}, {0.42f, 0.28f}, {0.32f, 0.56f}, {0, 0.66f}}).Flat() +
           Blossom(Pink).Scaled(0.2f).Up(0.68f);
}

Shape Blossom(Color petals) {
    const Shape petal = Decal({{0, 0}, {-0.42, 0.72}, {0, 1}, {0.42, 0.72}}, petals).Laid();
    // The heart is yellow, except on yellow petals, where orange keeps it visible. It sits 0.06
    // above the petals, so the two layers don't share a plane.
    return petal.Around(5) + Decal(Circle(0.32f, 5), petals == Yellow ? Orange : Yellow).Laid().Up(0.06f);
}

Shape Blades(Color color) {
    return Lathe(color, 3, {{0.07f, 0}, {0, 0.5f}})
        .Without(Downward)
        .Pitch(24)
        .At(0, 0, 0.05f)
        .Around(5)
        .Shaded(0.85f, 0, 0.4f);
}

} // namespace Content::Models::Plants
