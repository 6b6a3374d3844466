/*
 * Models the toilets' stall, door, sink and cleaning gear. The stall, its door and its dirt are
 * separate meshes. StallDirt uses the stall's own coordinates, so its heap lands in the bowl only
 * as long as both keep the same offset. The door has its origin at one edge instead. Each mesh is
 * built in a lambda without parameters, as there is one look for each model.
 */
#include "Content/Models/Toilets.h"

#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

constexpr Color Partition = Color::Hex(0x5cc3e8), Muck = Color::Hex(0x9a6a35), Stench = Color::Hex(0x9bc53d);

Shape Bowl() {
    const Shape pan = Lathe(White, 10,
                            {{0.26f, 0},
                             {0.22f, 0.16f},
                             {0.38f, 0.38f},
                             {0.39f, 0.46f},
                             {0.26f, 0.47f},
                             {0.2f, 0.36f, Steel},
                             {0, 0.36f, Sky}});
    // The cistern runs from 0.2 to 1.05, where the button stands on it. Only the pan is stretched
    // in depth.
    return {pan.Scaled({1, 1, 1.2f}), Block({0.76f, 0.85f, 0.3f}, 0.07f, White).At(0, 0.2f, 0.55f),
            Cylinder(0.08f, 0.04f, Slate, 6).At(0, 1.05f, 0.55f)};
}

Shape Puddle(float radius, Color color, int seed) {
    return Decal(Blot(radius, seed), color).Laid();
}

Shape Waft() {
    return Stroke({{0, 0}, {0.09, 0.18}, {-0.07, 0.4}, {0.08, 0.62}, {0, 0.78}}, 0.08f, Stench).Pitch(20);
}

} // namespace

MeshPtr ToiletStall() {
    return Once([] {
        // Yaw later turns the outline's X into depth, so the low end at -1.1 becomes the front and
        // the high one the back.
        const Outline side{{-1.1, 0}, {-1.1, 1.15}, {0.4, 1.3}, {1.1, 1.8}, {1.1, 0}};
        // The sides stand at 0.85 and are 0.1 thick, which leaves exactly the 1.6 of the back wall
        // between them. The front posts narrow the opening to 1.31, just enough for the door's
        // 1.28.
        return Standing(
            {Extrusion(side, 0.1f, Partition)
                 .Yaw(-90)
                 .PaintedFacing(Upward, White, 50)
                 .At(0.85f, 0, 0)
                 .Mirrored(),
             Loft(Partition, {{0, 1.6f, 0.1f}, {1.2f, 1.6f, 0.1f}, {1.9f, 1.6f, 0.1f, 0, 0, White}})
                 .At(0, 0, 1.04f),
             Block({0.16f, 1.25f, 0.16f}, 0.04f, White).At(0.735f, 0, -1.05f).Mirrored(),
             Bowl().At(0, 0, 0.26f), Cylinder(0.13f, 0.2f, White, 6).Pitch(90).At(-0.67f, 0.75f, 0)});
    });
}

MeshPtr StallDoor() {
    return Once([] {
        const Shape face{
            Symbols::Badge(Symbols::Man(Blue).At(-0.25f, 0, 0) + Symbols::Woman(Pink).At(0.25f, 0, 0), White)
                .Scaled(0.66f)
                .At(0, 0.52f, -0.04f - Lift),
            Box({0.08f, 0.22f, 0.08f}, Yellow).At(-0.5f, 0.4f, -0.07f)};
        // MirroredZ repeats badge and handle on the other face, so the door reads from inside and
        // outside. The shift by -0.65 puts the door between X -1.29 and -0.01: a turn about Y at
        // the origin then swings it like a hinge, with the handle at the far end.
        return (Block({1.28f, 1, 0.08f}, 0.03f, Blue) + face.MirroredZ())
            .Without(Downward)
            .At(-0.65f, 0.14f, 0);
    });
}

MeshPtr StallDirt() {
    return Once([] {
        const Shape paper =
            Stroke({{-0.62, 0.1}, {-0.55, -0.3}, {-0.3, -0.45}, {-0.35, -0.85}}, 0.16f, White);
        // What lies on the floor is layered by height: muck at 0.04, the green puddle at 0.052 and
        // the paper at 0.064, so that overlapping pieces don't share a plane. The heap uses the
        // bowl's Z of 0.26 and starts at 0.42, between the water at 0.36 and the rim.
        return Shape{Puddle(0.55f, Muck, 1).At(-0.1f, 0.04f, -0.2f),
                     Puddle(0.26f, Stench, 2).At(0.5f, 0.052f, 0.3f),
                     Puddle(0.42f, Muck, 3).At(0.2f, 0.04f, -1.35f),
                     paper.Laid().Up(0.064f),
                     Lathe(Muck, 7, {{0.28f, 0}, {0.25f, 0.12f}, {0.16f, 0.14f}, {0.14f, 0.24f}, {0, 0.38f}})
                         .At(0, 0.42f, 0.26f),
                     Waft().At(0.42f, 1, 0.1f).Mirrored(),
                     Waft().At(0, 1.25f, 0.1f)}
            .Without(Downward);
    });
}

MeshPtr Sink() {
    return Once([] {
        const Shape basin =
            Lathe(White, 8, {{0.3f, 0}, {0.33f, 0.1f}, {0.26f, 0.1f}, {0.2f, 0.03f, Steel}, {0, 0.03f, Sky}});
        const Shape mirror{Extrusion(Rectangle(0.9f, 0.85f, 0.15f), 0.06f, White),
                           Panel(0.76f, 0.71f, Glass, 0.11f).At(0, 0, -0.03f - Lift),
                           Panel(0.1f, 0.5f, White).Roll(-30).At(-0.1f, 0, -0.03f - 2 * Lift)};
        // The basin stands on the cabinet's top at 0.75 and is stretched to an oval. The last box
        // reaches from 0.72 to 1.07 and so closes the gap between the cabinet and the mirror,
        // whose lower edge is at about 1.05.
        return Standing({Block({1.1f, 0.75f, 0.6f}, 0.06f, Partition),
                         Panel(0.06f, 0.2f, White).Row(2, {0.2f, 0, 0}).At(0, 0.45f, -0.3f - Lift),
                         basin.Scaled({1.25f, 1, 0.8f}).At(0, 0.75f, -0.03f),
                         Tube({{0, 0.75f, 0.24f}, {0, 1.02f, 0.22f}, {0, 1, 0.02f}}, 0.04f, Slate, 4),
                         mirror.At(0, 1.47f, 0.27f), Box({0.5f, 0.35f, 0.04f}, White).At(0, 0.72f, 0.28f)});
    });
}

MeshPtr MopBucket() {
    return Once([] {
        // The mop is built upright and rolled before it is lifted, so it leans about the foot of
        // its head, which ends at 0.32, just under the water at 0.34.
        return Standing(
            {Lathe(Yellow, 8, {{0.22f, 0}, {0.3f, 0.42f}, {0.25f, 0.42f}, {0.24f, 0.34f}, {0, 0.34f, Glass}}),
             (Lathe(White, 6, {{0.17f, 0}, {0.05f, 0.24f}}) + Cylinder(0.035f, 1.1f, Red, 5))
                 .Roll(-14)
                 .Up(0.32f)});
    });
}

} // namespace Content::Models
