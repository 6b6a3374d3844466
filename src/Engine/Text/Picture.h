#pragma once

#include "Engine/Text/Bitmap.h"

#include <string>
#include <string_view>

namespace Engine {

/// A cheap handle to a scalable picture, or to none. Nothing is rasterised until it is drawn.
class Picture {
public:
    Picture() = default;

    /// The resource "pictures/NAME.svg", or else the emoji that "pictures/emoji.json" lists under the name.
    /// A missing picture gives none, with one warning for each name.
    static Picture Load(std::string_view name);
    /// Whether `Load` would find the name. Never warns.
    static bool Exists(std::string_view name);
    /// A glyph of the emoji font.
    static Picture FromEmoji(std::string_view emoji);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The resource name or the emoji; empty for none.
    std::string_view Name() const;
    /// Width over height; 1 for none.
    float Aspect() const;
    /// The picture with at least `pixels` along its longer side (at most 2048). Cached; null for none.
    /// In real time a large drawing comes coarser at first, until another thread has made it.
    SharedBitmap Rasterize(int pixels) const;

private:
    struct Source;
    struct Library;

    explicit Picture(std::shared_ptr<Source> source) : _source(std::move(source)) {}

    std::shared_ptr<Source> _source;
};

} // namespace Engine
