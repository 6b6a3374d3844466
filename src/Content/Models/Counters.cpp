/*
 * Assembles cabinets, trays, registers and level stars as plain shapes with their front to -Z, for
 * larger models to place at CounterHeight and merge.
 */
#include "Content/Models/Counters.h"

#include "Content/Models/Shop.h"
#include "Content/Models/Symbols.h"

namespace Content::Models::Counters {

// The worktop is 0.12 thick and starts at `under`, so its top is exactly at CounterHeight. It
// hides the cabinet's top, which is left out, and overhangs by 0.06 on each side.
Shape Counter(float width, float depth, Color body, Color band, Color top) {
    const float w = width - 0.12f, d = depth - 0.12f, under = CounterHeight - 0.12f;
    return Loft(Slate, {{0, w, d, 0.08f},
                        {0.1f, w, d, 0.08f},
                        {0.3f, w, d, 0.08f, 0, body},
                        {0.42f, w, d, 0.08f, 0, band},
                        {under, w, d, 0.08f, 0, body}})
               .Without(Upward) +
           Block({width, 0.12f, depth}, 0.05f, top).Up(under);
}

Shape Tray(float width, float depth, Color color) {
    return Loft(color, {{0, width - 0.04f, depth - 0.04f},
                        {0.07f, width, depth},
                        {0.07f, width - 0.08f, depth - 0.08f},
                        {0.03f, width - 0.12f, depth - 0.12f, 0, 0, color.Lighter(0.35f)}});
}

Shape Register(int level) {
    const Color color = level > 1 ? Yellow : Slate;
    const Shape screen{Block({0.56f, 0.36f, 0.1f}, 0.03f, Ink),
                       Symbols::Dollar(Color::Hex(0x8dffb0)).Scaled(0.27f).At(0, 0.18f, -0.05f - Lift)};
    return {Block({0.72f, 0.26f, 0.62f}, 0.06f, color), Panel(0.5f, 0.06f, Ink).At(0, 0.1f, -0.31f - Lift),
            Panel(0.12f, 0.09f, White)
                .Row(3, {0.17f, 0, 0})
                .Row(2, {0, 0.14f, 0})
                .Laid()
                .At(0, 0.26f + Lift, -0.1f),
            screen.Scaled(level > 1 ? 1.4f : 1).Pitch(22).At(0, 0.24f, 0.16f)};
}

// For a depth of 1.1 the star's back is at -0.48, sunk 0.01 into the cabinet front at -0.49. Pass
// the same depth as to Counter.
Shape LevelStar(int level, float counterDepth) {
    return level > 1 ? Extrusion(Star(0.3f), 0.1f, Yellow).At(0, 0.38f, 0.02f - counterDepth / 2) : Shape{};
}

} // namespace Content::Models::Counters
