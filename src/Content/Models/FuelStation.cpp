/*
 * Models the pumps, nozzles, tanks and loose props of a fuel station. Private functions return
 * shapes that the public ones combine into meshes through Once, OnceEach or OnceEachLevel. The
 * builders passed to those capture nothing, so a mesh depends on its key alone; anything new that
 * changes its look has to become part of the key. Points from the header are reused here, which
 * keeps the models in line with what is later attached to them.
 */
#include "Content/Models/FuelStation.h"

#include "Content/Models/Symbols.h"

namespace Content::Models {
namespace {

constexpr float IslandHeight = 0.14f;
const Vec3 CabinetPlace{0, IslandHeight, 0.24f};
constexpr Color DisplayGlow = Color::Hex(0x8dffb0);

/// The figures and the signs stand on it, apart.
Shape PumpDisplay() {
    return Panel(0.86f, 0.4f, Ink, 0.05f);
}

/// The cap is low, since a pump stands between the camera and the next row's car.
Shape PumpCap(Color trim) {
    return Block({1.2f, 0.16f, 0.42f}, 0.07f, trim);
}

Shape PumpCabinet(Color trim) {
    // The back stays upright while the front slopes from z -0.28 at 1.15 to -0.04 at 1.65, an
    // angle of atan(0.24 / 0.5) = 25.6 degrees, the same as PumpDisplayAngles. Changing either
    // ring means changing that angle too. PumpDisplayPoint is measured from the pump's origin, so
    // the cabinet's place is taken off it.
    return {Loft(Slate, {{0, 1.1f, 0.56f, 0.08f},
                         {0.2f, 1.1f, 0.56f, 0.08f},
                         {1.15f, 1.1f, 0.56f, 0.08f, 0, White},
                         {1.65f, 1.1f, 0.32f, 0.08f, 0.12f}})
                .Without(Upward),
            PumpCap(trim).At(0, 1.65f, 0.1f),
            PumpDisplay().Pitch(PumpDisplayAngles.x).At(PumpDisplayPoint - CabinetPlace),
            Panel(0.94f, 0.12f, trim).At(0, 0.32f, -0.28f - Lift),
            Symbols::FuelPump(trim).Scaled(0.6f).At(0, 0.76f, -0.28f - Lift)};
}

/// A drum on two cradles, lengthwise along X.
Shape LyingDrum(float radius, float length, Color band) {
    // Caps and bands are measured from the ends, so they keep their width at any length. The
    // length must be more than 1.8, or the points 0.9 from each end would cross.
    const float end = length / 2;
    const Shape drum = Lathe(White, 12,
                             {{radius * 0.55f, -end},
                              {radius, 0.3f - end},
                              {radius, 0.55f - end},
                              {radius, 0.9f - end, band},
                              {radius, end - 0.9f, White},
                              {radius, end - 0.55f, band},
                              {radius, end - 0.3f, White},
                              {radius * 0.55f, end}});
    const Shape badge = Symbols::Badge(Symbols::OfFuel(Fuel::Global, White), Green).Scaled(radius);
    const Shape hatch = Cylinder(0.26f, 0.2f, Slate).Up(radius - 0.08f);
    const Shape cradle =
        Loft(Slate, {{0, 0.36f, radius * 1.7f}, {radius * 0.7f + 0.2f, 0.3f, radius * 1.5f}});
    // The badge is moved out to the drum's surface before it is pitched, so it travels round the
    // axis and looks slightly upwards. The cradles stand under the middle of the bands, 0.72 from
    // each end, and reach up past the drum's underside at 0.2.
    return Shape{drum.Roll(90), badge.At(0, 0, -radius).Pitch(30), hatch.Pitch(12)}.Up(radius + 0.2f) +
           cradle.At(end - 0.72f, 0, 0).Mirrored();
}

Shape Silo(Color band) {
    // The rungs are 0.38 apart and centred on 1.25, so they run from 0.3 to 2.2 on rails 2.5 high.
    const Shape ladder = Box({0.06f, 2.5f, 0.06f}, Yellow).At(0.2f, 0, 0).Mirrored() +
                         Box({0.4f, 0.05f, 0.04f}, Yellow).Row(6, {0, 0.38f, 0}).Up(1.25f);
    return {Lathe(Slate, 12,
                  {{1.1f, 0},
                   {1.1f, 0.25f},
                   {1.1f, 1.9f, White},
                   {1.1f, 2.3f, band},
                   {0.95f, 2.55f, White},
                   {0.35f, 2.8f},
                   {0.35f, 2.92f, band}}),
            Symbols::Badge(Symbols::OfFuel(Fuel::Global, White), Green).Scaled(0.95f).At(0, 1.3f, -1.1f),
            ladder.At(0, 0, -1.13f).Yaw(-55)};
}

Shape TankDrums(int level, Color band) {
    if (level == 1)
        return LyingDrum(0.8f, 3, band).At(0, 0, 0.3f);
    if (level == 2)
        return LyingDrum(0.62f, 3.6f, band).At(0, 0, -0.25f) +
               (LyingDrum(0.62f, 3.6f, band).Up(0.6f) + Block({3, 0.6f, 1.1f}, 0.06f, Stone)).At(0, 0, 0.95f);
    // Narrowed but not lowered: the radius becomes 1.1 x 0.88 = 0.968. With centres at 0.98 either
    // side, the two silos just miss each other and end at 1.948, within the slab's half width of
    // 2.
    return Silo(band).Scaled({0.88f, 1, 0.88f}).At(0.98f, 0, 0.5f).Mirrored();
}

/// Towards the slab's east end, between two bollards at its corners.
Shape TankInlet() {
    // Taken from the nozzle's point, so that pipe, valve and inlet stay in line with the nozzle if
    // it is moved.
    const float x = TankNozzlePoint.x;
    const Shape valve = Lathe(Red, 8, {{0.2f, 0}, {0.2f, 0.06f}, {0.11f, 0.06f}, {0.11f, 0}});
    return {
        Tube({{0.9f, 0.5f, 0.3f}, {x, 0.5f, -0.2f}, {x, 0.5f, -1.2f}}, 0.13f, Steel),
        valve.At(x, 0.63f, -0.85f),
        Lathe(Green, 8, {{0.22f, 0}, {0.22f, 0.5f}, {0.36f, 0.7f}, {0.27f, 0.7f, White}, {0.2f, 0.6f, Ink}})
            .At(x, 0, -1.28f),
        Lathe(Yellow, 6, {{0.11f, 0}, {0.11f, 0.3f}, {0.11f, 0.45f, Ink}, {0.11f, 0.6f, Yellow}})
            .At(1.7f, 0, -1.3f)
            .Mirrored()};
}

} // namespace

MeshPtr Pump(Setting setting) {
    return OnceEach(setting, [](Setting where) {
        return Standing(
            {Block({3, IslandHeight, 1.1f}, 0.07f, Stone), PumpCabinet(Trim(where)).At(CabinetPlace)});
    });
}

MeshPtr PumpDigit(int digit) {
    return OnceEach(digit, 10, [](int figure) { return Symbols::Digit(figure, DisplayGlow).Scaled(0.26f); });
}

MeshPtr PumpDisplayDot() {
    return Once([] { return Decal(Circle(0.022f, 6), DisplayGlow); });
}

MeshPtr PumpFlowSign() {
    return Once([] { return Decal(Symbols::Drop(), DisplayGlow).Scaled(0.2f); });
}

Vec3 PumpHolderPoint(int index, int count) {
    // Spreads the holders evenly from -1 to 1: three stand at -1, 0 and 1, and two at -1 and 1. A
    // single one goes to -1, which also avoids dividing by zero. The middle one comes out at
    // exactly 0, so the comparison below finds it and sets it further forward.
    const float x = count > 1 ? float(2 * index) / float(count - 1) - 1 : -1;
    return {x, IslandHeight, x == 0 ? -0.25f : -0.1f};
}

MeshPtr NozzleHolder(Fuel fuel) {
    return OnceEach(fuel, 4, [](Fuel kind) {
        const Color color = OfFuel(kind);
        // A side view, which the yaw of -90 turns so that its x runs along Z. The slope from
        // (-0.3, 0.95) to (0.16, 1.5) leans back by atan(0.46 / 0.55) = 39.9 degrees, and its
        // middle is (-0.07, 1.225). The badge uses these numbers, so they must change together.
        const Outline side{{-0.3, 0}, {-0.3, 0.95}, {0.16, 1.5}, {0.3, 1.5}, {0.3, 0}};
        const Shape badge = Symbols::Badge(Symbols::OfFuel(kind, color.Darker(0.12f)), White);
        return Standing({Extrusion(side, 0.86f, color, 0.06f).Yaw(-90),
                         badge.Scaled(0.66f).At(0, 0, -Lift).Pitch(39.9f).At(0, 1.225f, -0.07f),
                         Panel(0.64f, 0.72f, Ink, 0.08f).At(0, 0.54f, -0.3f - Lift)});
    });
}

MeshPtr Nozzle(Fuel fuel) {
    return OnceEach(fuel, 4, [](Fuel kind) {
        const Outline grip{{-0.3, -0.14}, {-0.3, 0.02}, {-0.1, 0.11},
                           {0.2, 0.13},   {0.2, -0.1},  {-0.06, -0.06}};
        // The white collar and the steel spout both start inside the grip, which ends at z 0.2, so
        // no gap shows where they join.
        return Shape{Extrusion(grip, 0.24f, OfFuel(kind), 0.05f).Yaw(-90),
                     Tube({{0, 0.02f, 0.18f}, {0, 0.03f, 0.27f}}, 0.1f, White, 5),
                     Tube({{0, 0.03f, 0.2f}, {0, 0.03f, 0.38f}, {0, -0.09f, 0.55f}}, 0.055f, Steel, 5),
                     Tube({{0, -0.11f, -0.22f}, {0, -0.23f, 0.08f}, {0, -0.08f, 0.15f}}, 0.035f, White, 3)};
    });
}

MeshPtr StationTank(Setting setting, int level) {
    return OnceEachLevel(setting, level, 3, [](Setting where, int size) {
        return Standing(Block({4, IslandHeight, 3.2f}, 0.08f, Stone) +
                        (TankDrums(size, Trim(where)) + TankInlet()).Up(IslandHeight));
    });
}

MeshPtr OilDrum(int variant) {
    return OnceEach(variant, 3, [](int i) {
        const Color color = OfFuel(static_cast<Fuel>(i));
        return Standing({Lathe(color, 10,
                               {{0.35f, 0},
                                {0.35f, 0.34f},
                                {0.35f, 0.6f, White},
                                {0.35f, 0.95f, color},
                                {0.3f, 0.95f},
                                {0.29f, 0.9f, color.Darker(0.15f)}}),
                         Decal(Circle(0.07f, 6), Steel).Laid().At(0.13f, 0.9f + Lift, 0.08f)});
    });
}

MeshPtr TyreStack() {
    return Once([] {
        const Shape tyre =
            Lathe(Rubber, 8,
                  {{0.44f, 0}, {0.46f, 0.18f}, {0.36f, 0.27f}, {0.22f, 0.25f, Slate}, {0.2f, 0.1f, Ink}});
        // Each tyre is 0.27 high, so steps of 0.27 rest one on the next. The small shifts and the
        // turn keep the pile from looking like one column.
        return Standing({tyre, tyre.Yaw(20).At(0.06f, 0.27f, 0), tyre.At(-0.03f, 0.54f, 0.04f)});
    });
}

} // namespace Content::Models
