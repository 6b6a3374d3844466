/*
 * Builds the furniture of the diner, mostly on the shared cabinet from Counters, with trays,
 * grates and signs set on top at CounterHeight. Levels above 1 switch colours and add parts, and a
 * setting picks the trim. The models are tied to points that other code uses for placing goods:
 * GrillPlacePoint repeats the layout of the grates, while the trays and the café table read their
 * positions from shared constants. Change a model and its points together.
 */
#include "Content/Models/Diner.h"

#include "Content/Models/Counters.h"
#include "Content/Models/Food.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

using namespace Counters;

constexpr float GrateHeight = CounterHeight + 0.1f;

/// Bars over glowing coals, for four hot dogs.
Shape Grate() {
    // Coals, glow and bars are stacked one Lift apart above the tray's top at 0.1. GrillPlacePoint
    // relies on the bars being at 3 * Lift.
    return {Loft(Ink, {{0, 1.14f, 0.94f}, {0.1f, 1.14f, 0.94f}}),
            Panel(1.02f, 0.82f, Color::Hex(0xff6a1f)).Laid().Up(0.1f + Lift),
            Panel(0.7f, 0.5f, Yellow, 0.15f).Laid().Up(0.1f + 2 * Lift),
            Panel(1.04f, 0.07f, Rubber).Row(6, {0, 0.14f, 0}).Laid().Up(0.1f + 3 * Lift)};
}

Shape GrillHood(int level, Color color) {
    const float width = level > 1 ? 2.3f : 1.16f;
    const Shape lid =
        Block({width, 0.8f, 0.16f}, 0.07f, color) +
        Symbols::Badge(Decal(Symbols::Flame(), Orange), White).Scaled(0.56f).At(0, 0.4f, -0.08f - Lift);
    // The offset keeps the hood's left edge at -1.15 for both widths: a width of 1.16 is centred
    // at -0.57, over the left grate, and 2.3 at 0, over both.
    return lid.Pitch(12).At(width / 2 - 1.15f, CounterHeight, 0.5f);
}

Shape CuttingBoard() {
    return Block({0.7f, 0.05f, 0.45f}, 0.02f, Wood).At(0, 0, -0.2f) + Food::Sauces().At(0.1f, 0, 0.3f);
}

Shape Drink() {
    return {Lathe(Red, 6, {{0.11f, 0}, {0.16f, 0.36f}, {0, 0.42f, White}}),
            Box({0.03f, 0.2f, 0.03f}, Yellow).Roll(-15).Up(0.38f)};
}

} // namespace

MeshPtr Grill(int level) {
    // The grill looks the same everywhere, so one fixed setting is passed and the builder ignores
    // it.
    return OnceEachLevel(Setting::Desert, level, 2, [](Setting, int grade) {
        const Color color = grade > 1 ? Red : Slate;
        // Two knobs sit below the single grate, or four across the whole front. Their backs at
        // -0.52 are sunk 0.02 into the cabinet front at -0.54.
        const Shape knobs = Extrusion(Circle(0.08f, 6), 0.1f, White)
                                .Row(2 * grade, {0.3f, 0, 0})
                                .At(grade > 1 ? 0 : -0.58f, 0.56f, -0.57f);
        return Standing({Counter(2.4f, 1.2f, color, Steel, Steel), knobs, GrillHood(grade, Red),
                         Grate().At(-0.575f, CounterHeight, -0.05f),
                         (grade > 1 ? Grate() : CuttingBoard()).At(0.575f, CounterHeight, -0.05f)});
    });
}

// Places 0 to 3 are on the left grate and 4 to 7 on the right one, which is a cutting board at
// level 1. Index 5 gives 0.575 + 0.28 * (1 - 1.5) = 0.435; index 8 wraps round to place 0. The
// index must not be negative, as the remainders would be negative too and point off the grate.
Vec3 GrillPlacePoint(int index) {
    const float grate = index % 8 < 4 ? -0.575f : 0.575f;
    return {grate + 0.28f * (float(index % 4) - 1.5f), GrateHeight + 3 * Lift, -0.05f};
}

MeshPtr BoxingTable(int level) {
    return OnceEachLevel(Setting::Desert, level, 2, [](Setting, int grade) {
        const Shape mat =
            Panel(1, 0.84f, Teal, 0.1f) + Border(Rectangle(0.86f, 0.7f, 0.06f), 0.04f, White).At(0, 0, -Lift);
        const Shape flatBoxes =
            Panel(0.12f, 0.3f, Red).Row(3, {0.24f, 0, 0}).At(0, 0, -Lift) + Panel(0.8f, 0.36f, White, 0.04f);
        // The trays take their x from the shared points, so goods put there land in them. The flat
        // boxes are fixed at -0.49, the front of a cabinet 1.1 deep, and need moving if that depth
        // changes.
        return Standing(
            {Counter(3.4f, 1.1f, grade > 1 ? Orange : Wood, Cream, grade > 1 ? Steel : Cream),
             LevelStar(grade, 1.1f), Tray(1, 0.9f, Orange).At(BoxingHotDogsPoint.x, CounterHeight, 0),
             Tray(1, 0.9f, Sky).At(BoxingBoxesPoint.x, CounterHeight, 0), mat.Laid().Up(CounterHeight + Lift),
             flatBoxes.At(1.05f, 0.4f, -0.49f - Lift).Mirrored()});
    });
}

MeshPtr DriveThroughCounter(Setting setting, int level) {
    return OnceEachLevel(setting, level, 2, [](Setting where, int grade) {
        const Color color = grade > 1 ? Red : Trim(where);
        const Shape sign{
            Lathe(White, 6, {{0.07f, 0}, {0.07f, 2.2f}}),
            Shape{Extrusion(Circle(0.55f, 12), 0.12f, color),
                  Decal(Circle(0.45f, 12), White).At(0, 0, -0.06f - Lift),
                  Food::Sausage().Pitch(-90).Scaled({1.15f, 1.15f, 0.5f}).Roll(15).At(0, 0, -0.07f)}
                .Pitch(25)
                .At(0, 2.3f, -0.1f)};
        // LevelStar gets the same depth of 1.1 as Counter, which keeps the star on the front. The
        // sign stands at x 2.5, clear of the counter's end at 1.5.
        return Standing({Counter(3, 1.1f, Trim(where), White, grade > 1 ? White : Wood),
                         LevelStar(grade, 1.1f), sign.At(2.5f, 0, 0),
                         StripedAwning(3.1f, color).Scaled({1, 0.3f, 0.6f}).At(0, 1.02f, 1.05f),
                         Register(grade).Scaled(0.85f).At(-0.95f, CounterHeight, 0),
                         Tray(1.7f, 0.8f, Steel).At(DriveThroughBoxesPoint.x, CounterHeight, 0)});
    });
}

MeshPtr CafeTable(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        // The whole table is measured down from this height, so its surface stays at the shared
        // point. The leg ends at `top` - 0.1, inside the plate that starts at `top` - 0.12.
        const float top = CafeTableTopPoint.y;
        return Standing({Lathe(Slate, 8, {{0.36f, 0}, {0.09f, 0.1f}, {0.09f, top - 0.1f}}),
                         Lathe(Steel, 14,
                               {{0.75f, top - 0.12f},
                                {0.75f, top - 0.03f},
                                {0.71f, top, Trim(where)},
                                {0.6f, top},
                                {0, top, White}}),
                         Food::Sauces().Scaled(0.8f).At(0, top, 0.52f)});
    });
}

MeshPtr CafeChair(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const Color leather = where == Setting::Desert ? Red : Teal;
        // The backrest starts at 0.38, below the seat's top at 0.46, so the two stay joined when
        // it leans. MirroredZ repeats the stripe on its rear.
        return Standing({Lathe(Steel, 6, {{0.26f, 0}, {0.06f, 0.07f}, {0.06f, 0.32f}}),
                         Block({0.66f, 0.14f, 0.62f}, 0.06f, leather).Up(0.32f),
                         Shape{Block({0.66f, 0.6f, 0.14f}, 0.06f, leather),
                               Panel(0.14f, 0.5f, White).At(0, 0.28f, -0.07f - Lift).MirroredZ()}
                             .Pitch(-8)
                             .At(0, 0.38f, -0.33f)});
    });
}

MeshPtr Jukebox() {
    return Once([] {
        const Outline arch = Clockwise({{-0.55, 0},
                                        {-0.55, 1.2},
                                        {-0.42, 1.52},
                                        {-0.16, 1.7},
                                        {0.16, 1.7},
                                        {0.42, 1.52},
                                        {0.55, 1.2},
                                        {0.55, 0}});
        // The second inset of 0.16 is the first one plus its width, 0.06 + 0.1, so the pink ring
        // begins where the yellow one ends.
        const Shape front{Border(Inset(arch, 0.06f), 0.1f, Yellow), Border(Inset(arch, 0.16f), 0.08f, Pink),
                          Symbols::Badge(Decal(Circle(0.25f, 6), Red), Ink).Scaled(0.5f).Up(1.15f),
                          Panel(0.44f, 0.06f, Cream).Row(4, {0, 0.13f, 0}).Up(0.55f)};
        return Standing({Extrusion(arch, 0.7f, Coral, 0.05f), front.At(0, 0, -0.35f - Lift)});
    });
}

MeshPtr MenuBoard(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        // The dishes are squashed to 0.4 in depth, so they stand out from the board only as a low
        // relief.
        const Shape dishes{Food::Sausage().Pitch(-90).Scaled({1, 1, 0.4f}).At(-0.25f, 0.3f, 0),
                           Drink().Scaled({1, 0.85f, 0.4f}).At(-0.25f, -0.48f, 0),
                           Panel(0.34f, 0.1f, Yellow).Row(2, {0, 0.56f, 0}).At(0.38f, 0.02f, 0)};
        const Shape board{Extrusion(Rectangle(1.5f, 1.4f, 0.14f), 0.14f, Trim(where), 0.04f),
                          Panel(1.3f, 1.2f, Ink, 0.1f).At(0, 0, -0.07f - Lift),
                          dishes.At(0, 0, -0.07f - 2 * Lift)};
        // Tilting by 15 degrees swings the board's lower edge forward by about 0.18, and the shift
        // of 0.16 brings it back over the post. That edge is then at about 0.92, so the post, 1
        // high, ends behind the board instead of short of it.
        return Standing(
            {Lathe(Slate, 6, {{0.25f, 0}, {0.08f, 0.12f}, {0.08f, 1}}), board.Pitch(15).At(0, 1.6f, 0.16f)});
    });
}

} // namespace Content::Models
