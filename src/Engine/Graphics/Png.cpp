/*
 * Encodes a bitmap of four bytes to a pixel as PNG, writing the bytes to the file as the encoder
 * hands them over.
 */
#include "Engine/Graphics/Png.h"

#include <stb/stb_image_write.h>

#include <fstream>

namespace Engine {

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        stbi_write_png_to_func(append, &stream, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0);
    // Closing flushes the buffer, so a late write error still shows in the result.
    stream.close();
    return encoded && stream;
}

} // namespace Engine
