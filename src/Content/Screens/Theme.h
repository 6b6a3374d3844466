#pragma once

#include "Content/Models/Palette.h"
#include "Content/Prelude.h"
#include "Engine/Canvas/Painter.h"

namespace Content::Screens {

/// The look of every screen. Measures are canvas units: a phone is 1080 wide and 2160 to 2376 high, a tablet
/// 1260 by 1680.
namespace Theme {

inline constexpr Color Ink = Models::Palette::Ink;
inline constexpr Color SoftInk = Color::Hex(0x6b7394);
inline constexpr Color Panel = Color::Hex(0xfffaf0);
/// A card or a track that lies sunk into a panel.
inline constexpr Color Well = Color::Hex(0xf3e7cf);
inline constexpr Color Dimmer = Color::Hex(0x1b1e33, 0.66f);

inline constexpr Color Buy = Models::Palette::Green;
inline constexpr Color Ad = Models::Palette::Purple;
inline constexpr Color Plain = Models::Palette::Sky;
inline constexpr Color Alert = Models::Palette::Coral;
inline constexpr Color Star = Models::Palette::Yellow;

/// The least side of anything that is pressed: 12% of a tablet's width.
inline constexpr float TouchSize = 152;
/// Between the screen's edge and what stands along it.
inline constexpr float Margin = 28;
inline constexpr float Line = 6;
/// The radius that makes a pill or a disc of any box.
inline constexpr float Round = 1000;

/// Outlined in ink.
inline BoxStyle Inked(float radius, float shade = 0) {
    return {.radius = radius, .shade = shade, .border = Line, .borderColor = Ink};
}

/// Outlined, and lifted off what is behind it by a shadow.
inline BoxStyle Raised(float radius, float shade = 0) {
    BoxStyle style = Inked(radius, shade);
    style.shadowColor = Ink.WithAlpha(0.3f);
    style.shadowOffset = {0, -8};
    style.shadowBlur = 8;
    return style;
}

/// White letters in an ink outline, which can be read on anything.
inline TextStyle Outlined(float size, Color color = Colors::White) {
    return {.size = size,
            .color = color,
            .outline = 0.085f,
            .shadow = 0.07f,
            .outlineColor = Ink,
            .weight = 0.028f};
}

/// Heavy dark figures on a light ground.
inline TextStyle Bold(float size) {
    return {.size = size, .color = Ink, .weight = 0.036f};
}

/// Dark letters on a light ground, in as many lines as they need.
inline TextStyle Body(float size, Color color = Ink, TextAlign align = TextAlign::Center) {
    return {.size = size, .color = color, .weight = 0.014f, .align = align, .wrap = true};
}

/// The name of a row: a heavier body text, from the left.
inline TextStyle Heading(float size) {
    TextStyle style = Body(size, Ink, TextAlign::Left);
    style.weight = 0.028f;
    return style;
}

} // namespace Theme

} // namespace Content::Screens
