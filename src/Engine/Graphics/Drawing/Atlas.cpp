/*
 * Keeps bitmaps in textures and tells where each one lies. Find looks a bitmap up by its address
 * and enters it when it is new: small ones go on shelves of a shared sheet, while large ones, or
 * those that find no room, get a texture of their own. BeginPicture comes before the lookups of a
 * picture, as it may empty the sheet and free textures.
 */
#include "Engine/Graphics/Drawing/Atlas.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

constexpr int Margin = 2;
constexpr int ShelfStep = 16;
constexpr int MaxSharedArea = 512 * 512;

/// The bitmap with its edges repeated outwards, so that sampling never reaches a neighbour on the sheet.
Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap wider{bitmap.width + 2 * Margin, bitmap.height + 2 * Margin, {}};
    wider.pixels.resize(std::size_t(wider.width) * wider.height * 4);
    const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
    std::uint8_t* to = wider.pixels.data();
    for (int y = 0; y < wider.height; ++y) {
        // Clamping repeats the edge rows: with a margin of 2, rows 0, 1 and 2 all copy row 0.
        const std::uint8_t* row = &bitmap.pixels[std::clamp(y - Margin, 0, bitmap.height - 1) * rowBytes];
        for (int x = 0; x < Margin; ++x)
            to = std::copy_n(row, 4, to);
        to = std::copy_n(row, rowBytes, to);
        for (int x = 0; x < Margin; ++x)
            to = std::copy_n(row + rowBytes - 4, 4, to);
    }
    return wider;
}

void Write(GLuint texture, glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

} // namespace

void Atlas::BeginPicture() {
    // A full sheet is mostly texts that have since changed. What is still drawn comes back by itself.
    if (std::exchange(_isFull, false)) {
        _entries.clear();
        _shelves.clear();
    }
    // Has to run before the marks are cleared below, or every texture of its own would go.
    std::erase_if(_entries,
                  [](const auto& entry) { return entry.second.ownTexture && !entry.second.wasDrawn; });
    for (auto& [key, entry] : _entries)
        entry.wasDrawn = false;
}

Atlas::Place Atlas::Find(const SharedBitmap& bitmap) {
    if (!bitmap || bitmap->pixels.empty()) {
        const Place white = Find(_white);
        // A size of 0 maps all coordinates to the middle of the white pixel.
        return {white.texture, white.At(Vec2(0.5f)), Vec2(0)};
    }
    Entry& entry = _entries[bitmap.get()];
    if (!entry.bitmap)
        entry = Enter(bitmap);
    entry.wasDrawn = true;
    return entry.place;
}

Atlas::Entry Atlas::Enter(const SharedBitmap& bitmap) {
    const glm::ivec2 size(bitmap->width, bitmap->height);
    if (size.x * size.y <= MaxSharedArea && std::max(size.x, size.y) <= Side / 2) {
        // The reserved area includes the margin, but the place given out leaves it out.
        if (const auto corner = Reserve(size + 2 * Margin)) {
            Write(_sheet, *corner, WithMargin(*bitmap));
            return {bitmap, {_sheet, Vec2(*corner + Margin) / float(Side), Vec2(size) / float(Side)}};
        }
        // Only a bitmap that was small enough for the sheet sets this; the next picture then
        // starts the sheet afresh.
        _isFull = true;
    }
    auto texture = std::make_unique<Gl::Texture>(GL_RGBA8, size);
    const GLuint name = *texture;
    Write(name, {0, 0}, *bitmap);
    return {bitmap, {name}, std::move(texture)};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Rounds up to whole steps, so 21 becomes 32. Such a bitmap may use shelves from 32 to 48
    // high, which limits the waste.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.filled + size.x <= Side;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + height > Side)
            return std::nullopt;
        // New shelves go at the end, which keeps the last one the lowest, as the sum above needs.
        shelf = _shelves.insert(shelf, {top, height});
    }
    shelf->filled += size.x;
    return glm::ivec2(shelf->filled - size.x, shelf->y);
}

} // namespace Engine
