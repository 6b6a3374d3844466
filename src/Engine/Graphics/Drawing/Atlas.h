#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/Gl/Objects.h"
#include "Engine/Text/Bitmap.h"

#include <optional>
#include <unordered_map>

namespace Engine {

/// Keeps bitmaps with the driver: the small ones side by side on one sheet, so that they share draw calls.
class Atlas {
public:
    struct Place {
        GLuint texture = 0;
        Vec2 origin{0};
        Vec2 size{1};

        Vec2 At(Vec2 uv) const { return origin + size * uv; }
    };

    /// Lets go of what is no longer drawn. Places that were given out before are void.
    void BeginPicture();
    /// Null stands for plain white.
    Place Find(const SharedBitmap& bitmap);

private:
    static constexpr int Side = 2048;

    struct Entry {
        /// Held, so that no other bitmap can come to have its address.
        SharedBitmap bitmap;
        Place place;
        std::unique_ptr<Gl::Texture> ownTexture;
        bool wasDrawn = false;
    };

    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };

    Entry Enter(const SharedBitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Gl::Texture _sheet{GL_RGBA8, {Side, Side}};
    SharedBitmap _white = std::make_shared<Bitmap>(Bitmap{1, 1, {255, 255, 255, 255}});
    std::unordered_map<const Bitmap*, Entry> _entries;
    std::vector<Shelf> _shelves;
    bool _isFull = false;
};

} // namespace Engine
