/*
 * Builds the shop's furniture from boxes, extrusions and flat panels. ShelfPlacePoint is the one
 * source for the places on a shelf: ShelfStep reads it to size and position each step, so places
 * and steps stay together when the step constants change. The till likewise sets its tray by
 * TillTrayPoint.
 */
#include "Content/Models/Shop.h"

#include "Content/Models/Counters.h"
#include "Content/Models/Food.h"
#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

constexpr float StepDepth = 0.44f, StepRise = 0.3f, FirstStep = 0.4f, BayOffset = 0.62f;

// The place's height becomes the height of the box and its Z the position of the step. Its X goes
// unused, because a step runs across both bays; Mirrored gives the second bay its label.
Shape ShelfStep(int step, Color color) {
    const Vec3 place = ShelfPlacePoint(1, step);
    return Shape{
        Box({2.4f, place.y, StepDepth}, color.Lighter(0.15f)).PaintedFacing(Upward, Cream).Without(Ahead),
        Panel(0.3f, 0.13f, White).At(BayOffset, place.y - 0.11f, -StepDepth / 2 - Lift).Mirrored()}
        .At(0, 0, place.z);
}

Shape Cartons(int count) {
    return Food::Carton().Without(Ahead).Row(count, {0.66f, 0, 0});
}

} // namespace

MeshPtr ShopShelf(int variant) {
    return OnceEach(variant, 4, [](int i) {
        constexpr Color colors[] = {Orange, Sky, Green, Pink};
        const Outline cheek{{-0.7, 0}, {-0.7, 0.52}, {0.4, 1.22}, {0.7, 1.22}, {0.7, 0}};
        // The steps are 0.4, 0.7 and 1.0 high. The last one ends at Z 0.42 + 0.22 = 0.64, just
        // where the back panel begins (0.7 - 0.06), and the baskets sit one Lift before that.
        return Standing({ShelfStep(0, colors[i]), ShelfStep(1, colors[i]), ShelfStep(2, colors[i]),
                         Extrusion(cheek, 0.1f, colors[i]).Yaw(-90).Row(3, {1.25f, 0, 0}),
                         Block({2.64f, 1.6f, 0.12f}, 0.05f, colors[i]).At(0, 0, 0.7f),
                         Symbols::Basket(White).Scaled(0.36f).At(BayOffset, 1.32f, 0.64f - Lift).Mirrored()});
    });
}

Vec3 ShelfPlacePoint(int bay, int place) {
    const auto step = float(place);
    return {bay == 0 ? -BayOffset : BayOffset, FirstStep + StepRise * step, StepDepth * (step - 1) - 0.02f};
}

MeshPtr WarehouseRack() {
    return Once([] {
        // Row centres its copies, so the shelves start at 0.1, 0.92 and 1.74. With their thickness
        // of 0.12 the tops are at 0.22, 1.04 and 1.86, the heights at which the cartons stand.
        return Standing(
            {Box({0.12f, 2, 0.12f}, Blue).At(1.44f, 0, 0.44f).Mirrored().MirroredZ(),
             Box({2.9f, 0.12f, 0.94f}, Orange).PaintedFacing(Upward, Steel).Row(3, {0, 0.82f, 0}).Up(0.92f),
             Cartons(4).At(0, 0.22f, -0.2f), Cartons(3).At(-0.3f, 1.04f, -0.2f),
             Cartons(2).At(0.6f, 1.86f, 0), Food::Carton().Yaw(15).At(-0.8f, 1.86f, 0)});
    });
}

MeshPtr Pallet() {
    return Once([] {
        return Standing({Box({0.16f, 0.13f, 1.08f}, Bark).Row(3, {0.62f, 0, 0}),
                         Box({1.5f, 0.07f, 0.25f}, Wood.Lighter(0.15f)).Row(4, {0, 0, 0.275f}).Up(0.13f)});
    });
}

MeshPtr Till(Setting setting, int level, RegisterEnd end) {
    const auto build = [](Setting where, int grade, RegisterEnd at) {
        return Standing({Counters::Counter(2.8f, 1, Trim(where), White, grade > 1 ? White : Wood),
                         Counters::LevelStar(grade, 1),
                         Counters::Register(grade).At(0.85f * float(at), CounterHeight, 0),
                         Counters::Tray(1.5f, 0.8f, Steel).At(TillTrayPoint(at).x, CounterHeight, 0)});
    };
    // OnceEachLevel is told the setting and the level but not the end, so each end has its own
    // call with its own lambda, which in C++ is a type of its own. A single lambda that captured
    // `end` would present two different tills under the same setting and level.
    if (end == RegisterEnd::Right)
        return OnceEachLevel(setting, level, 2, [&](Setting where, int grade) {
            return build(where, grade, RegisterEnd::Right);
        });
    return OnceEachLevel(setting, level, 2,
                         [&](Setting where, int grade) { return build(where, grade, RegisterEnd::Left); });
}

MeshPtr DrinksCooler(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        const auto shelf = [](Color drink) {
            const Outline bottle{{-0.08, 0},   {-0.08, 0.22}, {-0.03, 0.34},
                                 {0.03, 0.34}, {0.08, 0.22},  {0.08, 0}};
            return Decal(bottle, drink).Row(4, {0.24f, 0, 0}) + Panel(1.04f, 0.04f, White).Up(-0.02f);
        };
        // The cooler's front is at -0.4. The drinks lie before the glass, not behind it, since
        // anything further back would be hidden inside the solid block.
        return Standing(
            {Block({1.3f, 2, 0.8f}, 0.09f, Trim(where)), Panel(1.04f, 1.4f, Glass).At(0, 0.9f, -0.4f - Lift),
             Shape{shelf(Orange), shelf(Green).Up(0.44f), shelf(Red).Up(0.88f)}.At(0, 0.3f, -0.4f - 2 * Lift),
             Panel(0.9f, 0.14f, White, 0.04f).At(0, 1.76f, -0.4f - Lift),
             Panel(0.8f, 0.06f, Trim(where).Darker(0.25f)).Row(3, {0, 0.14f, 0}).Laid().Up(2 + Lift)});
    });
}

} // namespace Content::Models
