#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/Bitmap.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// One frame's screen layer as plain triangles, back to front, with their edges already smoothed.
/// A fragment is its bitmap's texel times the vertex colour. Both are sRGB with premultiplied alpha, so blend
/// with (one, one minus source alpha), with no depth test and no culling.
struct DrawList {
    struct Vertex {
        /// Screen pixels from the bottom left.
        Vec2 position;
        /// (0, 0) is the bitmap's first pixel, its top left. Sample linearly and clamp.
        Vec2 uv;
        Vec4 color;
    };

    struct Batch {
        /// Null stands for plain white.
        SharedBitmap bitmap;
        /// The scissor box: x, y, width and height in screen pixels from the bottom left.
        glm::ivec4 clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// One line for each label that is cut off, is too small to read, lacks a glyph or lacks its translation.
    std::vector<std::string> badLabels;
};

/// Lays out and paints all that is on the screen above the world. The list is good until the next call.
const DrawList& PaintScreen();

} // namespace Engine
