/*
 * Builds the sky as a grid of triangles in screen pixels, coloured at its vertices by how high
 * each one looks.
 */
#include "Engine/Graphics/Drawing/Sky.h"

namespace Engine {

namespace {

const Vec3 Zenith{0.27f, 0.6f, 0.96f};
constexpr std::uint32_t Cells = 12;

/// The sine of the angle above the horizon at which a pixel looks.
float Elevation(const View& view, Vec2 pixel) {
    return Normalized(view.ToWorld({pixel, 2}) - view.ToWorld({pixel, 1})).y;
}

} // namespace

DrawList PaintSky(const View& view) {
    DrawList sky;
    // Nothing is drawn when even this corner of the screen looks level or downwards.
    if (Elevation(view, view.Pixels()) <= 0)
        return sky;
    for (std::uint32_t row = 0; row <= Cells; ++row) {
        for (std::uint32_t column = 0; column <= Cells; ++column) {
            const Vec2 pixel = Vec2(column, row) / float(Cells) * view.Pixels();
            const float haze = std::pow(1 - Clamp01(Elevation(view, pixel)), 3.f);
            // The last row and column only close the cells before them. The indices go in ahead of
            // the vertex, so the vertex count is still its own index, and Cells + 1 is one row on.
            if (row < Cells && column < Cells)
                for (const std::uint32_t corner : {0u, 1u, Cells + 1, Cells + 1, 1u, Cells + 2})
                    sky.indices.push_back(std::uint32_t(sky.vertices.size()) + corner);
            sky.vertices.push_back({pixel, Vec2(0), Vec4(Lerp(Zenith, Haze, haze), 1)});
        }
    }
    sky.batches.push_back({nullptr, {0, 0, view.Pixels()}, 0, std::uint32_t(sky.indices.size())});
    return sky;
}

} // namespace Engine
