/*
 * Builds what marks a building site: the ground, the tape around it, stacks of supplies, a trestle
 * and a wrapped fitting. Ground and tape depend on the size asked for and are made at each call,
 * while the rest goes through Once or OnceEach. The supplies are plain functions without
 * arguments, so that BuildingSupplies can pick one from a table.
 */
#include "Content/Models/Works.h"

#include "Content/Models/Kit.h"

namespace Content::Models {

namespace {

constexpr Color Brick = Color::Hex(0xdd6a48);

Shape Skids(float width, float depth) {
    return Box({0.16f, 0.12f, depth}, Bark).At(width / 2 - 0.2f, 0, 0).Mirrored();
}

Shape Bricks() {
    const auto course = [](int count, Color color) {
        return Box({0.46f, 0.22f, 0.44f}, color).Row(count, {0.5f, 0, 0}).Row(2, {0, 0, 0.48f});
    };
    // Each layer starts where the one below ends: the skids are 0.12 high and a course 0.22, which
    // gives 0.12, 0.34 and 0.56 for the loose brick.
    return {Skids(1.6f, 1.1f), course(3, Brick).Up(0.12f), course(2, Brick.Lighter(0.12f)).Up(0.34f),
            Box({0.46f, 0.22f, 0.3f}, Brick).Yaw(25).At(0.15f, 0.56f, 0)};
}

Shape Planks() {
    const Shape plank = Box({2.1f, 0.12f, 0.28f}, Wood).PaintedFacing(Upward, Wood.Lighter(0.25f));
    return {Skids(1.8f, 1.1f), plank.Row(3, {0.05f, 0, 0.33f}).Up(0.12f),
            plank.Row(2, {-0.08f, 0, 0.33f}).Up(0.25f), plank.Yaw(14).Up(0.38f)};
}

Shape SandHeap() {
    const Shape spade{Cylinder(0.035f, 0.9f, Bark, 4), Box({0.28f, 0.3f, 0.04f}, Steel),
                      Box({0.26f, 0.07f, 0.07f}, Red).Up(0.88f)};
    return {Lathe(Straw.Lighter(0.2f), 8, {{0.85f, 0}, {0.5f, 0.42f}, {0, 0.72f}})
                .Dented(0.05f, 3)
                .Scaled({1.2f, 1, 0.8f})
                .Flat(),
            spade.Roll(-20).At(0.35f, 0.35f, -0.2f)};
}

// Stands on the ground rather than about its hub: the pitch lays the axle along Z, and only then
// is it raised by its radius.
Shape Wheel(float radius) {
    return Lathe(Rubber, 8, {{radius, -0.06f}, {radius, 0.06f}, {radius / 2, 0.06f}, {0, 0.06f, Steel}})
        .Pitch(-90)
        .Up(radius);
}

Shape Mixer() {
    const Shape drum = Lathe(Orange, 8,
                             {{0.3f, -0.4f},
                              {0.52f, -0.15f},
                              {0.52f, 0},
                              {0.52f, 0.12f, Ink},
                              {0.32f, 0.55f, Orange},
                              {0.26f, 0.55f},
                              {0.2f, 0.3f, Slate}});
    return {drum.Roll(-45).Pitch(-20).Up(0.9f), Box({1.1f, 0.1f, 0.6f}, Slate).Up(0.25f),
            Box({0.1f, 0.3f, 0.4f}, Slate).At(0.45f, 0, 0),
            Block({0.34f, 0.5f, 0.44f}, 0.05f, Yellow).At(-0.5f, 0.35f, 0),
            Wheel(0.24f).At(-0.35f, 0, -0.38f).MirroredZ()};
}

Shape Pipes() {
    const Shape pipe =
        Lathe(Sky, 8, {{0.28f, -0.65f}, {0.28f, 0.65f}, {0.2f, 0.65f, White}, {0.18f, 0.45f, Navy}})
            .Pitch(-90);
    // Row centres its copies, so the two upper pipes are at -0.29 and 0.29, over the gaps between
    // the lower three. They are 0.48 higher, which puts the centres about 0.56 apart, twice the
    // radius, so the pipes touch.
    return Shape{pipe.Row(3, {0.58f, 0, 0}).Up(0.28f), pipe.Row(2, {0.58f, 0, 0}).Up(0.76f)};
}

Shape Wheelbarrow() {
    return {Loft(Green, {{0.35f, 0.7f, 0.5f, 0.08f},
                         {0.72f, 1.15f, 0.8f, 0.12f},
                         {0.72f, 1.03f, 0.68f, 0.1f},
                         {0.62f, 0.95f, 0.6f, 0.1f}}),
            Lump({0.4f, 0.2f, 0.26f}, Stone, 2).Up(0.68f), Wheel(0.22f).At(0.6f, 0, 0),
            Tube({{0.55f, 0.24f, 0.08f}, {-0.3f, 0.36f, 0.28f}, {-1.05f, 0.62f, 0.3f}}, 0.04f, Bark, 4)
                .MirroredZ(),
            Box({0.07f, 0.36f, 0.07f}, Slate).At(-0.3f, 0, 0.26f).MirroredZ()};
}

/// Along X, centred, with a peg at its western end and at every few steps.
Shape TapeRun(float length) {
    // Needs a length of at least 0.9, for one pair of stripes. A length of 10 gives 3 pegs and 11
    // pairs, with stripes of 10 / 22 = 0.45 that fill it exactly. The pegs are shifted back by
    // half a span to -5, -1.67 and 1.67, so the eastern end has none.
    const int pegs = std::max(1, int(length / 2.6f));
    const int stripes = int(length / 0.9f);
    const float span = length / float(pegs), stripe = length / float(2 * stripes);
    const Shape pair =
        Panel(stripe, 0.14f, Yellow).At(-stripe / 2, 0, 0) + Panel(stripe, 0.14f, Ink).At(stripe / 2, 0, 0);
    return pair.Row(stripes, {2 * stripe, 0, 0}).Laid().Up(0.3f) +
           Loft(Wood, {{0, 0.16f, 0.16f}, {0.36f, 0.16f, 0.16f}, {0.52f, 0.16f, 0.16f, 0, 0, Orange}})
               .Row(pegs, {span, 0, 0})
               .At(-span / 2, 0, 0);
}

} // namespace

MeshPtr SiteGround(Vec2 size, Setting setting) {
    const Color earth = setting == Setting::Country ? Color::Hex(0xc99f6b) : Color::Hex(0xdba56e);
    const float least = std::min(size.x, size.y);
    const Shape track = Panel(0.14f, 0.34f, earth.Darker(0.09f)).Row(int(least * 2.2f), {0.3f, 0, 0});
    // Everything is drawn upright, facing -Z, and then laid down, so the small negative offsets
    // become heights: the blots lie above the earth and the tracks above the blots, without
    // flickering. The last lift keeps the whole off the ground beneath.
    return Shape{
        Panel(size.x, size.y, earth, 0.5f),
        Decal(Blot(least * 0.2f, 1), earth.Lighter(0.12f)).At(Vec3(size * Vec2(-0.2f, 0.15f), -0.003f)),
        Decal(Blot(least * 0.14f, 2), earth.Darker(0.05f)).At(Vec3(size * Vec2(0.25f, -0.25f), -0.003f)),
        track.Row(2, {0, 1.1f, 0}).Roll(18).At(0, 0, -0.006f)}
        .Laid()
        .Up(0.004f)
        .ToMesh();
}

// Two neighbouring sides are built and repeated half a turn round. As a run has a peg at one end
// only, each corner gets exactly one, from the run that starts there.
MeshPtr SiteTape(Vec2 size) {
    return Standing((TapeRun(size.x).At(0, 0, size.y / 2) + TapeRun(size.y).Yaw(90).At(size.x / 2, 0, 0))
                        .Around(2))
        .ToMesh();
}

MeshPtr BuildingSupplies(int variant) {
    return OnceEach(variant, BuildingSuppliesCount, [](int i) {
        // The table needs as many entries as BuildingSuppliesCount, since the variant is its
        // index: 0 is the bricks and 5 the wheelbarrow.
        constexpr Shape (*Supplies[])() = {Bricks, Mixer, Planks, SandHeap, Pipes, Wheelbarrow};
        return Standing(Supplies[i]());
    });
}

MeshPtr SignTrestle() {
    return Once([] {
        return Standing(
            Loft(Wood, {{0, 0.22f, 0.7f}, {0.12f, 0.22f, 0.7f}, {0.2f, 0.18f, 0.2f}, {0.7f, 0.18f, 0.2f}})
                .At(0.7f, 0, 0)
                .Mirrored());
    });
}

MeshPtr WrappedFitting() {
    return Once([] {
        const Color sheet = Color::Hex(0x9fb4d0);
        // Sheet and ropes share one profile, so the ropes follow the bale's shape. A swell of 0.04
        // makes them stand out by 0.02 at the front, the back and the top.
        const auto bale = [](Color color, float width, float swell) {
            return Loft(color, {{0.12f, width, 0.95f + swell},
                                {0.7f, width, 0.82f + swell},
                                {0.88f + swell / 2, width * 0.85f, 0.6f}});
        };
        return Standing({Box({1.6f, 0.12f, 1}, Wood), bale(sheet, 1.5f, 0).Flat(),
                         bale(Yellow, 0.1f, 0.04f).At(0.4f, 0, 0).Mirrored()});
    });
}

} // namespace Content::Models
