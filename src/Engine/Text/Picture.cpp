/*
 * Turns a name or an emoji into a shared source, and that source into bitmaps when a size is asked
 * for. The library keeps one source for each name and each emoji, so handles to the same one share
 * its bitmaps and compare equal. A requested size is first rounded to a step, then served from the
 * source's cache, or for a large drawing from a background task. The maps are used without a lock;
 * the task works on its own copy of the SVG text.
 */
#include "Engine/Text/Picture.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Slot.h"
#include "Engine/Text/Paragraph.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <future>
#include <map>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// A drawing with a longer side takes several frames to make.
constexpr int LongestQuickSide = 800;

/// The next of the few sizes that pictures are made in, so that one that grows is not made anew each frame.
int RoundedUp(int pixels) {
    // The steps grow by a quarter: 16, 20, 25, 31 and so on. 100 gives 112, and 2021 gives 2525,
    // which is cut to 2048.
    int size = 16;
    while (size < pixels && size < 2048)
        size += size / 4;
    return std::min(size, 2048);
}

/// Width over height; none for what is not an SVG with a size.
std::optional<float> AspectOfSvg(const std::string& svg) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str()))
        return std::nullopt;
    const pugi::xml_node root = document.child("svg");
    float width = root.attribute("width").as_float();
    float height = root.attribute("height").as_float();
    // A drawing without a usable width and height is measured by its view box: "0 0 300 150" gives
    // 2. If the scan fails too, the sizes stay as they were and the result is none.
    if (width <= 0 || height <= 0)
        std::sscanf(root.attribute("viewBox").as_string(), "%*f %*f %f %f", &width, &height);
    return width > 0 && height > 0 ? std::optional(width / height) : std::nullopt;
}

SharedBitmap RasterizeSvg(const std::string& svg, int side) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(stream, side, side), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, whether or not there is a surface.
    SDL_RWclose(stream);
    if (!surface)
        return nullptr;
    auto bitmap = std::make_shared<Bitmap>(Bitmap{surface->w, surface->h, {}});
    bitmap->pixels.resize(std::size_t(surface->w) * surface->h * 4);
    std::uint8_t* to = bitmap->pixels.data();
    for (int y = 0; y < bitmap->height; ++y) {
        // Rows are found by the pitch, as the surface may pad them while the bitmap must not.
        const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = bitmap->width; x > 0; --x, pixel += 4, to += 4) {
            const unsigned alpha = to[3] = pixel[3];
            // Premultiplies, rounding to the nearest: 255 at alpha 128 becomes (32640 + 127) / 255
            // = 128.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
        }
    }
    return bitmap;
}

SharedBitmap RasterizeEmoji(const std::string& emoji, int side) {
    TextStyle style;
    // An emoji's glyph is about a quarter wider than its em.
    style.size = float(side) * 0.79f;
    style.font = {"Noto Color Emoji"};
    // Paragraph keeps a reference to the style, so the style must outlive it.
    return Paragraph(emoji, style, 0).PaintSquare(side);
}

} // namespace

struct Picture::Source {
    std::string name;
    /// One of the two is set.
    std::string svg;
    std::string emoji;
    float aspect = 1;
    // By rounded side. A null entry is a failed attempt, which is not repeated.
    std::map<int, SharedBitmap> bitmaps;
    // Destroying the last future of a running task waits for that task.
    std::map<int, std::shared_future<SharedBitmap>> slowBitmaps;

    SharedBitmap MakeNow(int side) {
        const auto [entry, isNew] = bitmaps.try_emplace(side);
        if (isNew)
            entry->second = svg.empty() ? RasterizeEmoji(emoji, side) : RasterizeSvg(svg, side);
        return entry->second;
    }

    /// On another thread. A coarser one stands in meanwhile.
    SharedBitmap MakeSoon(int side) {
        auto& bitmap = slowBitmaps[side];
        if (!bitmap.valid())
            bitmap = std::async(std::launch::async, RasterizeSvg, svg, side);
        const bool isReady = bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return isReady ? bitmap.get() : MakeNow(LongestQuickSide * 2 / 3);
    }
};

struct Picture::Library {
    using Sources = std::map<std::string, std::shared_ptr<Source>, std::less<>>;

    /// Null for a name that has been found missing.
    Sources byName;
    Sources byEmoji;
    // Without exceptions, a missing or malformed list becomes a discarded value, in which no name
    // is found.
    nlohmann::json emojiNames =
        nlohmann::json::parse(Resources::Read("pictures/emoji.json").value_or(""), nullptr, false);

    // A drawing takes precedence over the emoji list. One whose aspect cannot be told counts as
    // missing, even if the list has the name.
    std::shared_ptr<Source> Read(const std::string& name) const {
        if (const auto svg = Resources::Read("pictures/" + name + ".svg")) {
            const auto aspect = AspectOfSvg(*svg);
            return aspect ? std::make_shared<Source>(Source{name, *svg, "", *aspect, {}}) : nullptr;
        }
        if (const auto emoji = emojiNames.find(name); emoji != emojiNames.end() && emoji->is_string())
            return std::make_shared<Source>(Source{name, "", emoji->get<std::string>(), 1, {}});
        return nullptr;
    }
};

Picture Picture::Load(std::string_view name) {
    auto& library = Slot<Library>();
    if (const auto known = library.byName.find(name); known != library.byName.end())
        return Picture(known->second);
    const std::string key(name);
    // A null result is stored as well, which is what keeps the warning to one for each name.
    const auto source = library.byName[key] = library.Read(key);
    if (!source)
        Log::Warning("Picture", "The picture \"" + key + "\" is missing or cannot be read");
    return Picture(source);
}

bool Picture::Exists(std::string_view name) {
    // Reads the resource anew each time and leaves the library alone, so a later Load of a missing
    // name still warns.
    return Slot<Library>().Read(std::string(name)) != nullptr;
}

Picture Picture::FromEmoji(std::string_view emoji) {
    const std::string key(emoji);
    auto& source = Slot<Library>().byEmoji[key];
    if (!source)
        source = std::make_shared<Source>(Source{key, "", key, 1, {}});
    return Picture(source);
}

std::string_view Picture::Name() const {
    return _source ? std::string_view(_source->name) : std::string_view();
}

float Picture::Aspect() const {
    return _source ? _source->aspect : 1;
}

SharedBitmap Picture::Rasterize(int pixels) const {
    if (!_source)
        return nullptr;
    const int side = RoundedUp(pixels);
    // On a virtual clock nobody waits, and a picture must not depend on how fast the machine is.
    const bool isSlow = side > LongestQuickSide && !_source->svg.empty() && !Launch().virtualStart;
    return isSlow ? _source->MakeSoon(side) : _source->MakeNow(side);
}

} // namespace Engine
