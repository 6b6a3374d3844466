/*
 * Holds a colour as four floats, with arithmetic that also works at compile time. Darker, Lighter
 * and Lerp go through Mixed, which moves the channels linearly. Nothing here clamps, so an amount
 * or a tint outside 0..1 can push a channel out of range.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as a screen shows it (sRGB), each channel in 0..1. A fresh one is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds before the mask: 0xFF8000 gives 1, 128 / 255 = 0.502 and 0. Bits above
        // the low 24 are dropped.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The black it mixes towards carries this colour's own alpha, so the transparency stays as it
    // was.
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Color Mixed(Color other, float amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float fraction) {
    return from.Mixed(to, fraction);
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1};
} // namespace Colors

} // namespace Engine
