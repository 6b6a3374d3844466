#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Pixels in main memory: sRGB bytes R, G, B, A with premultiplied alpha, the top row first, no padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A shared bitmap never changes, so a texture made from it is good for as long as the bitmap lives.
using SharedBitmap = std::shared_ptr<const Bitmap>;

} // namespace Engine
