/*
 * Draws flat pictograms from outlines, strokes and panels in the XY plane. The outlines list their
 * points clockwise, with X to the right and Y up, and hold no colour; the other functions return
 * coloured Shapes. Badge takes any such Shape and sets it on a disc.
 */
#include "Content/Models/Symbols.h"

namespace Content::Models::Symbols {
namespace {

Shape Head(Color color) {
    return Decal(Circle(0.14f, 8), color).Up(0.37f);
}

} // namespace

Outline Flame() {
    return {{0.04, 0.52},   {0.2, 0.12},    {0.34, 0.28}, {0.42, -0.15}, {0.22, -0.48},
            {-0.22, -0.48}, {-0.42, -0.15}, {-0.3, 0.22}, {-0.17, 0.06}};
}

Outline Drop() {
    return {{0, 0.52},      {0.34, -0.06}, {0.33, -0.3},  {0.14, -0.48},
            {-0.14, -0.48}, {-0.33, -0.3}, {-0.34, -0.06}};
}

Outline Bolt() {
    // The last three points are the first three negated, so the bolt looks the same after half a
    // turn.
    return {{0.2, 0.54}, {0.1, 0.12}, {0.38, 0.12}, {-0.2, -0.54}, {-0.1, -0.12}, {-0.38, -0.12}};
}

Outline Heart() {
    return {{0, 0.24},  {0.2, 0.44},  {0.44, 0.36},  {0.5, 0.08},
            {0, -0.46}, {-0.5, 0.08}, {-0.44, 0.36}, {-0.2, 0.44}};
}

Outline ArrowUp() {
    return {{0, 0.5},      {0.46, -0.02},  {0.19, -0.02}, {0.19, -0.5},
            {-0.19, -0.5}, {-0.19, -0.02}, {-0.46, -0.02}};
}

Shape OfFuel(Fuel fuel, Color color) {
    // Whatever is neither red nor yellow gets the drop.
    return Decal(fuel == Fuel::Red ? Flame() : fuel == Fuel::Yellow ? Bolt() : Drop(), color);
}

Shape Dollar(Color color) {
    // The stroke makes the S, which reaches to about 0.38 above and below the middle. Row centres
    // the two stubs at 0.43 and -0.43, so that they stick out of it like the ends of a vertical
    // line.
    return Stroke({{0.26, 0.28}, {-0.12, 0.3}, {-0.22, 0.12}, {0.22, -0.12}, {0.12, -0.3}, {-0.26, -0.28}},
                  0.16f, color) +
           Panel(0.13f, 0.16f, color).Row(2, {0, 0.86f, 0});
}

Shape FuelPump(Color color) {
    return {Border(Rectangle(0.56f, 0.42f), 0.1f, color).At(-0.1f, 0.27f, 0),
            Panel(0.56f, 0.44f, color).At(-0.1f, -0.16f, 0), Panel(0.72f, 0.1f, color).At(-0.1f, -0.43f, 0),
            Stroke({{0.18, -0.1}, {0.34, -0.24}, {0.43, -0.1}, {0.43, 0.22}, {0.3, 0.36}}, 0.08f, color)};
}

Shape Basket(Color color) {
    return {Stroke({{-0.3, 0.16}, {-0.16, 0.42}, {0.16, 0.42}, {0.3, 0.16}}, 0.1f, color),
            Panel(1.06f, 0.14f, color).Up(0.1f),
            Decal({{-0.44, -0.02}, {0.44, -0.02}, {0.33, -0.44}, {-0.33, -0.44}}, color)};
}

Shape Parking(Color color) {
    return Stroke({{-0.2, -0.48}, {-0.2, 0.38}, {0.14, 0.38}, {0.28, 0.17}, {0.14, -0.04}, {-0.1, -0.04}},
                  0.2f, color);
}

Shape Man(Color color) {
    return {Head(color), Panel(0.36f, 0.38f, color).Up(0.01f),
            Panel(0.12f, 0.32f, color).At(0.08f, -0.34f, 0).Mirrored()};
}

Shape Woman(Color color) {
    return {Head(color), Decal({{-0.11, 0.2}, {0.11, 0.2}, {0.27, -0.26}, {-0.27, -0.26}}, color),
            Panel(0.1f, 0.24f, color).At(0.07f, -0.38f, 0).Mirrored()};
}

Shape Digit(int digit, Color color) {
    // One bit to a bar, clockwise from the top, and last the middle one.
    constexpr int lit[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const Vec2 middles[] = {{0, 0.42},     {0.2, 0.21},  {0.2, -0.21}, {0, -0.42},
                            {-0.2, -0.21}, {-0.2, 0.21}, {0, 0}};
    Shape bars;
    // Digits from 0 up count by their last decimal, so 14 draws a 4. Bars 0, 3 and 6 lie flat and
    // the others are rolled upright. For a 1 the bits 0x06 light bars 1 and 2, the two on the
    // right.
    for (int bar = 0; bar < 7; ++bar)
        if (lit[digit % 10] >> bar & 1)
            bars += Panel(0.56f, 0.16f, color).Roll(bar % 3 == 0 ? 0 : 90).At(Vec3(middles[bar], 0));
    return bars;
}

// A symbol about 1 high shrinks to 0.72 to fit within the disc. Callers scale the finished badge
// and the gap of 2 * Lift with it: at 0.48, as on the air pump, 0.96 of a Lift is left between
// symbol and disc.
Shape Badge(const Shape& symbol, Color disc) {
    return Decal(Circle(0.5f, 12), disc) + symbol.Scaled(0.72f).At(0, 0, -2 * Lift);
}

} // namespace Content::Models::Symbols
