/*
 * Composes walls, floors, doors and furnishings out of simple solids and flat panels. The private
 * helpers return a `Shape`, and the public functions place it and turn it into a mesh. Fixed
 * pieces go through `Once`, `OnceEach` or `OnceEachLevel`, while `Wall` and `Floor` depend on
 * measures and call `ToMesh` themselves. Fronts face -Z, and flat layers are stepped towards it by
 * small amounts such as `Lift`, because surfaces in one plane would flicker.
 */
#include "Content/Models/Buildings.h"

#include "Content/Models/Food.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

// Has to equal the number of `Room` values: it sizes the colour table and is the highest number a
// sign can have.
constexpr int RoomCount = 5;

Shape Window(Color trim) {
    // The glass is 0.18 smaller than the white panel both ways, which leaves a frame 0.09 wide all
    // round. The slanted gleam lies a second `Lift` in front, clear of the glass.
    const Shape pane{Panel(1.5f, 1.06f, White, 0.08f),
                     Panel(1.32f, 0.88f, Glass, 0.05f).Shaded(0.85f, -0.4f, 0.4f).At(0, 0, -Lift),
                     Decal({{-0.5, -0.36}, {-0.2, 0.36}, {0, 0.36}, {-0.3, -0.36}}, Glass.Lighter(0.6f))
                         .At(0, 0, -2 * Lift)};
    return pane + Box({1.6f, 0.08f, 0.2f}, trim).Up(-0.6f);
}

/// Along X, centred.
Shape WallRun(float length, WallKind kind, Color trim) {
    const float height = kind == WallKind::Low ? 0.7f : kind == WallKind::Side ? 1.3f : 2.4f;
    // Posts thicken a little with height: 0.461 for a low wall and 0.512 for a high one. Both
    // exceed the capping, which is 0.4 deep, so the capping ends inside the post.
    const float thick = WallThickness, post = thick + 0.14f + 0.03f * height;
    Shape wall{Loft(Pavement, {{0, length, thick},
                               {0.14f, length, thick},
                               {height - 0.14f, length, thick, 0, 0, Cream},
                               {height - 0.14f, length, thick + 0.1f, 0, 0, trim},
                               {height - 0.04f, length, thick + 0.1f},
                               {height, length, thick}}),
               Loft(Cream, {{0, post, post, 0.06f},
                            {height - 0.06f, post, post, 0.06f},
                            {height + 0.1f, post + 0.06f, post + 0.06f, 0.06f, 0, trim},
                            {height + 0.15f, post - 0.08f, post - 0.08f}})
                   .At(length / 2, 0, 0)
                   .Mirrored()};
    // There is one window to each full 2.4 of length, spread evenly: a wall of 7 gets two, 3.5
    // apart. A shorter wall than 2.4 gets none, and the test on `count` also keeps the division
    // from meeting zero.
    if (const int count = int(length / 2.4f); kind == WallKind::Windows && count > 0)
        wall +=
            Window(trim).At(0, 1.5f, -thick / 2 - Lift).Row(count, {length / float(count), 0, 0}).MirroredZ();
    return wall;
}

std::pair<Color, Color> TileColors(Room room) {
    // Rows are picked by the value of `Room`, so they must stay in the order of that enum, light
    // colour first.
    constexpr std::uint32_t Tiles[RoomCount][2] = {{0xfdebc4, 0xf6d9a0},
                                                   {0xfff6e8, 0xf9cdc0},
                                                   {0xeef1f4, 0xc9d3de},
                                                   {0xe6f6fb, 0xb9e3f2},
                                                   {0xe9e0fb, 0xd2c3f5}};
    const auto [light, dark] = Tiles[int(room)];
    return {Color::Hex(light), Color::Hex(dark)};
}

Shape Emblem(Room room, Color trim) {
    switch (room) {
    case Room::Shop:
        return Symbols::Basket(trim);
    case Room::Toilets:
        return Symbols::Man(Blue).At(-0.45f, 0, 0) + Symbols::Woman(Pink).At(0.45f, 0, 0) +
               Panel(0.05f, 0.9f, Steel);
    case Room::Upgrades:
        return Decal(Symbols::ArrowUp(), Green) + Decal(Star(0.22f), Yellow).At(0.72f, 0, 0).Mirrored();

    // These two share the sausage below the switch. Naming them instead of writing a `default`
    // lets a compiler warn when a new room has no emblem.
    case Room::Cafe:
    case Room::Kitchen:
        break;
    }
    return Food::Sausage().Pitch(-90).Scaled({2.5f, 2.5f, 1}).Roll(10);
}

Shape Computer() {
    const Shape chart = Stroke({{-0.3, -0.16}, {-0.1, 0.04}, {0.04, -0.06}, {0.3, 0.18}}, 0.07f, Green);
    // The block is 0.1 deep, so its front lies at -0.05, and the white panel and the chart follow
    // one and two `Lift`s before it. They are joined first so that one pitch tilts all three
    // together.
    const Shape screen{Block({0.95f, 0.66f, 0.1f}, 0.04f, Ink),
                       Panel(0.8f, 0.5f, White).At(0, 0.33f, -0.05f - Lift),
                       chart.At(0, 0.33f, -0.05f - 2 * Lift)};
    return {Box({0.3f, 0.16f, 0.2f}, Slate), screen.Pitch(18).Up(0.12f),
            Box({0.7f, 0.05f, 0.24f}, White).At(0, 0, -0.38f),
            Panel(0.1f, 0.06f, Slate)
                .Row(5, {0.13f, 0, 0})
                .Row(2, {0, 0.1f, 0})
                .Laid()
                .At(0, 0.05f + Lift, -0.38f)};
}

} // namespace

MeshPtr Wall(Vec2 from, Vec2 to, WallKind kind, Setting setting) {
    // The run is built along X about its centre with the exact distance as its length, and is then
    // moved to lie between the two points.
    return Standing(Between(WallRun(Engine::Distance(from, to), kind, Trim(setting)), from, to)).ToMesh();
}

MeshPtr Floor(Vec2 size, Room room) {
    const auto [light, dark] = TileColors(room);
    // Tiles are stretched to fill the floor instead of being cut: a side of 5 gives 4.55, rounded
    // to 5 tiles of 1.0. A side of 0.4 would round to none, so at least one is kept.
    const glm::ivec2 count = glm::max(glm::round(size / 1.1f), 1.f);
    const Vec2 tile = size / Vec2(count);
    Shape floor;
    // Adding a half finds a tile's middle, and taking off half the size centres the floor: with 5
    // tiles of 1.0 the first lies at -2. The parity of x + z makes the chequered pattern.
    for (int x = 0; x < count.x; ++x)
        for (int z = 0; z < count.y; ++z)
            floor += Panel(tile.x, tile.y, (x + z) % 2 == 0 ? light : dark)
                         .At(Vec3((Vec2(x, z) + 0.5f) * tile - size / 2.f, 0));
    return floor.Laid().Up(FloorHeight).ToMesh();
}

MeshPtr RoomSign(Room room, Setting setting) {
    // Levels count from 1, so the room is passed as its value plus one and the lambda takes the
    // one off again: `Shop` goes in as 1 and comes back as 0.
    return OnceEachLevel(setting, int(room) + 1, RoomCount, [](Setting where, int number) {
        const Shape board{Extrusion(Rectangle(2.4f, 1.44f, 0.24f), 0.2f, Trim(where), 0.05f),
                          Panel(2.14f, 1.18f, White, 0.17f).At(0, 0, -0.1f - Lift),
                          Emblem(static_cast<Room>(number - 1), Trim(where)).At(0, 0, -0.1f - 2 * Lift)};
        // The board is 1.44 high, so raising it by 0.72 puts its lower edge at the origin. The
        // pitch then tilts it about that edge, and the last step lifts it onto its two feet.
        return board.Up(0.72f).Pitch(18).Up(0.16f) +
               Box({0.12f, 0.3f, 0.12f}, Slate).At(0.7f, 0, 0.02f).Mirrored();
    });
}

MeshPtr DoorLeaf() {
    return Once([] {
        const Shape face{Panel(0.86f, 0.7f, Glass, 0.08f).At(0, 0.54f, -0.06f - Lift),
                         Box({0.5f, 0.07f, 0.08f}, Yellow).At(0.2f, 0.55f, -0.09f)};
        // Moving the leaf by half its width brings the hinge to the origin, so turning the mesh
        // swings the door. Being 0.04 narrower than `DoorLeafWidth`, it spans 0.02 to 1.08 and
        // keeps a small gap at both ends.
        return Standing(
            (Block({DoorLeafWidth - 0.04f, 0.92f, 0.12f}, 0.04f, White).Up(0.08f) + face.MirroredZ())
                .At(DoorLeafWidth / 2, 0, 0));
    });
}

MeshPtr DoorMat() {
    return Once([] {
        const Shape chevron = Stroke({{-0.5, -0.17}, {0, 0.17}, {0.5, -0.17}}, 0.17f, Cream);
        const Shape pattern =
            Border(Rectangle(1.8f, 2.8f, 0.1f), 0.06f, Cream) + chevron.Row(4, {0, 0.6f, 0});
        // Laying the mat turns -Z upwards, so the pattern ends up 0.003 above it. The mat itself
        // lies at 0.029, clear of the tiles at 0.02.
        return (Panel(2, 3, Yellow.Mixed(Orange, 0.3f), 0.14f) + pattern.At(0, 0, -0.003f))
            .Laid()
            .Up(FloorHeight + 0.009f);
    });
}

MeshPtr DoorPost(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Color trim = Trim(where);
        // The stripes change every 0.4. The lamp has a radius of 0.3 about a height of 2, so it
        // sinks 0.05 into the post's top at 1.75 and ends at 2.3.
        return Standing({Loft(trim, {{0, 0.6f, 0.6f, 0.1f},
                                     {0.4f, 0.6f, 0.6f, 0.1f},
                                     {0.8f, 0.6f, 0.6f, 0.1f, 0, White},
                                     {1.2f, 0.6f, 0.6f, 0.1f, 0, trim},
                                     {1.6f, 0.6f, 0.6f, 0.1f, 0, White},
                                     {1.75f, 0.3f, 0.3f, 0.06f, 0, trim}}),
                         Ball(0.3f, Yellow.Lighter(0.35f)).Up(2)});
    });
}

MeshPtr UpgradesDesk(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Shape drawers = Block({0.66f, 0.74f, 0.84f}, 0.05f, Trim(where)) +
                              Panel(0.3f, 0.06f, White).Row(2, {0, 0.28f, 0}).At(0, 0.36f, -0.42f - Lift);
        // The heights build on one another: drawers of 0.74 and a top of 0.12 make 0.86, where the
        // computer and the arrow's foot stand. The foot ends at 1.0 and the arrow starts at 0.98,
        // so no gap shows between them.
        return Standing({drawers.At(0.8f, 0, 0).Mirrored(), Block({2.4f, 0.12f, 1}, 0.05f, Wood).Up(0.74f),
                         Computer().At(-0.45f, 0.86f, 0.1f),
                         Lathe(Yellow, 8, {{0.32f, 0}, {0.26f, 0.14f}}).At(0.68f, 0.86f, 0.1f),
                         Extrusion(Symbols::ArrowUp(), 0.24f, Green, 0.05f)
                             .Up(0.5f)
                             .Scaled({1.1f, 1.3f, 1})
                             .Pitch(12)
                             .At(0.68f, 0.98f, 0.1f)});
    });
}

MeshPtr ToolChest() {
    return Once([] {
        // The blue box stands on the chest at 0.95 and its handle on the box at 0.95 + 0.24 =
        // 1.19. Both get the same yaw before they are moved, which keeps them aligned.
        return Standing({Block({1.1f, 0.95f, 0.6f}, 0.06f, Red),
                         Box({0.8f, 0.06f, 0.08f}, Steel).Row(3, {0, 0.25f, 0}).At(0, 0.45f, -0.32f),
                         Block({0.6f, 0.24f, 0.34f}, 0.05f, Blue).Yaw(10).At(-0.15f, 0.95f, 0),
                         Box({0.26f, 0.06f, 0.05f}, Steel).Yaw(10).At(-0.15f, 1.19f, 0)});
    });
}

MeshPtr PottedPlant() {
    return Once([] {
        // The fronds start at 0.42, between the soil's middle at 0.4 and the rim at 0.45, so their
        // ends are hidden in the pot. The inner three are pitched further and turned by 30
        // degrees, out of step with the outer five.
        return Standing({Lathe(Sandstone, 8, {{0.22f, 0}, {0.32f, 0.45f}, {0.25f, 0.45f}, {0, 0.4f, Bark}}),
                         Frond(0.75f, 0.3f, Leaf).Pitch(-48).Around(5).Up(0.42f),
                         Frond(0.85f, 0.28f, Grass).Pitch(-75).Yaw(30).Around(3).Up(0.42f)});
    });
}

} // namespace Content::Models
