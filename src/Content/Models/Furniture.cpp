/*
 * Models the furnishings of the rooms from simple solids and flat panels. Small helpers shape the
 * parts that recur, such as crates and pots, and each public function joins its parts into a mesh.
 * Fronts look to -Z, and flat details sit a Lift in front of the surface behind them so that the
 * two do not flicker. The rug takes a free size and colour, so unlike the others it has no fixed
 * key and is not built through Once.
 */
#include "Content/Models/Furniture.h"

#include "Content/Models/Buildings.h"
#include "Content/Models/Food.h"
#include "Content/Models/Kit.h"

namespace Content::Models {

namespace {

Shape FruitCrate(Color fruit) {
    // The outline climbs the outside, steps in by 0.05 and goes down again to 0.12, which leaves
    // an open crate with a floor. The pitch tips the open top towards -Z.
    return Shape{Loft(Wood, {{0, 0.66f, 0.74f},
                             {0.2f, 0.66f, 0.74f},
                             {0.2f, 0.56f, 0.64f},
                             {0.12f, 0.56f, 0.64f, 0, 0, Bark}}),
                 Dome(0.15f, fruit, 5).Row(2, {0.27f, 0, 0}).Row(2, {0, 0, 0.3f}).Up(0.16f)}
        .Pitch(-16);
}

Shape Pot(Color color) {
    return Lathe(color, 8, {{0.19f, 0}, {0.19f, 0.24f}, {0.05f, 0.3f, Steel}, {0.05f, 0.36f, Ink}});
}

} // namespace

MeshPtr Rug(Vec2 size, Color color) {
    const Outline edge = size.x == size.y ? Circle(size.x / 2, 20) : Rectangle(size.x, size.y, 0.2f);
    // A decal faces -Z until it is laid, so the border's offset of -0.003 ends up as height above
    // the cloth.
    return (Decal(edge, color) +
            Border(Inset(Clockwise(edge), 0.12f), 0.08f, color.Lighter(0.6f)).At(0, 0, -0.003f))
        .Laid()
        .Up(FloorHeight + 0.003f)
        .ToMesh();
}

MeshPtr Sofa(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Color cloth = where == Setting::Country ? Teal : Coral;
        return Standing(
            {Block({1.9f, 0.95f, 0.26f}, 0.09f, cloth).At(0, 0, 0.3f),
             Block({0.24f, 0.68f, 0.84f}, 0.09f, cloth).At(0.88f, 0, 0).Mirrored(),
             Block({0.76f, 0.48f, 0.62f}, 0.08f, cloth.Lighter(0.25f)).At(0.38f, 0, -0.1f).Mirrored(),
             RoundedBox({0.4f, 0.36f, 0.14f}, 0.05f, Yellow).Pitch(20).At(0.48f, 0.48f, 0.04f)});
    });
}

MeshPtr WaterCooler() {
    return Once([] {
        return Standing(
            {Block({0.5f, 0.9f, 0.5f}, 0.06f, White),
             Panel(0.3f, 0.24f, Slate, 0.04f).At(0, 0.62f, -0.25f - Lift),
             Lathe(Glass.Darker(0.08f), 8, {{0.1f, 0.9f}, {0.24f, 1.02f}, {0.24f, 1.42f}, {0.16f, 1.5f}})});
    });
}

MeshPtr Trophy() {
    return Once([] {
        const Shape handle =
            Tube({{0.22f, 0.62f, 0}, {0.4f, 0.58f, 0}, {0.16f, 0.32f, 0}}, 0.035f, Yellow, 4);
        // The last point lies on the axis, lower than the rim, and so closes the cup with a hollow
        // 0.15 deep.
        const Shape cup = Lathe(
            Yellow, 8,
            {{0.2f, 0}, {0.06f, 0.1f}, {0.06f, 0.24f}, {0.24f, 0.42f}, {0.28f, 0.7f}, {0, 0.55f, Orange}});
        return Standing({Block({0.66f, 0.7f, 0.66f}, 0.05f, Navy),
                         Decal(Star(0.2f), Yellow).At(0, 0.36f, -0.33f - Lift),
                         (cup + handle.Mirrored()).Up(0.7f)});
    });
}

MeshPtr Freezer() {
    return Once([] {
        const auto lolly = [](Color ice) {
            // Ice and stick meet at -0.1: the ice spans -0.1 to 0.22, and the stick -0.24 to -0.1.
            return Panel(0.2f, 0.32f, ice, 0.07f).Up(0.06f) + Panel(0.05f, 0.14f, Wood).Up(-0.17f);
        };
        const Shape lid{
            Panel(0.86f, 0.68f, Glass, 0.06f),
            Shape{lolly(Pink).At(-0.26f, 0, 0), lolly(White), lolly(Orange).At(0.26f, 0, 0)}.At(0, 0, -Lift)};
        // The lid is put together standing up, with the lollies a Lift in front of the glass, and
        // only then laid, so they end up on top of it. Two panes of 0.86 at a step of 0.92 leave a
        // gap of 0.06.
        return Standing({Block({2, 0.8f, 0.9f}, 0.07f, White),
                         Panel(1.8f, 0.24f, Sky).At(0, 0.42f, -0.45f - Lift),
                         lid.Row(2, {0.92f, 0, 0}).Laid().Up(0.8f + Lift)});
    });
}

MeshPtr FruitStand() {
    return Once([] {
        // The crates' tilt lowers their front edge by about 0.37 x sin 16 = 0.1. Placed at 0.5,
        // they therefore just touch the stand's top at 0.42 instead of floating.
        return Standing({Box({2.1f, 0.42f, 0.7f}, Leaf), FruitCrate(Red).At(-0.7f, 0.5f, 0),
                         FruitCrate(Yellow).Up(0.5f), FruitCrate(Orange).At(0.7f, 0.5f, 0)});
    });
}

MeshPtr Trolley() {
    return Once([] {
        // The basket's outline goes up to the rim and back down inside to 0.45, so it is open. One
        // leg and one wheel, mirrored in X and in Z, make all four.
        return Standing(
            {Loft(Steel, {{0.35f, 0.5f, 0.7f},
                          {0.78f, 0.66f, 0.95f},
                          {0.85f, 0.66f, 0.95f, 0, 0, Red},
                          {0.85f, 0.56f, 0.85f},
                          {0.45f, 0.44f, 0.62f, 0, 0, Stone}}),
             Box({0.05f, 0.36f, 0.05f}, Slate).At(0.22f, 0, 0.3f).Mirrored().MirroredZ(),
             Box({0.08f, 0.14f, 0.16f}, Ink).At(0.24f, 0, 0.32f).Mirrored().MirroredZ(),
             Tube({{-0.3f, 0.85f, -0.45f}, {-0.3f, 1, -0.62f}, {0.3f, 1, -0.62f}, {0.3f, 0.85f, -0.45f}},
                  0.04f, Red, 4)});
    });
}

MeshPtr GumballMachine() {
    return Once([] {
        const auto sweets = [](Color color, float pitch, float yaw) {
            // Each sweet is moved out to the ball's radius before it is turned, so it slides over
            // the surface and stays flat against it. Three calls with four copies each give
            // twelve.
            return Decal(Circle(0.07f, 6), color).At(0, 0, -0.33f).Pitch(pitch).Yaw(yaw).Around(4);
        };
        return Standing(
            {Lathe(Red, 8, {{0.3f, 0}, {0.07f, 0.12f}, {0.07f, 0.55f}, {0.24f, 0.6f}, {0.2f, 0.92f}}),
             Shape{Ball(0.33f, Glass), sweets(Pink, 0, 10), sweets(Yellow, 10, 50), sweets(Green, 36, 20)}.Up(
                 1.16f),
             Dome(0.16f, Red, 6).Up(1.44f)});
    });
}

MeshPtr KitchenShelf() {
    return Once([] {
        return Standing({Block({2.1f, 0.9f, 0.45f}, 0.04f, Steel),
                         Panel(0.56f, 0.56f, Stone, 0.05f).Row(3, {0.64f, 0, 0}).At(0, 0.45f, -0.225f - Lift),
                         Pot(Red).At(-0.78f, 0.9f, 0), Pot(Orange).Scaled(0.85f).At(-0.33f, 0.9f, 0),
                         Lathe(White, 8, {{0.15f, 0}, {0.21f, 0.2f}, {0, 0.17f, Glass}}).At(0.15f, 0.9f, 0),
                         Food::Sauces().At(0.72f, 0.9f, 0)});
    });
}

} // namespace Content::Models
