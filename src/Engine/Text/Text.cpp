/*
 * Measures and paints texts through two caches, one for sizes and one for finished images. Both
 * are keyed by the text together with its style and box, and a Paragraph is laid out only when the
 * key is in neither generation of its cache. An empty text returns early and touches no cache.
 */
#include "Engine/Text/Text.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Slot.h"
#include "Engine/Text/Paragraph.h"

#include <set>
#include <unordered_map>

namespace Engine {
namespace {

/// Forgets what has not been asked for while a few hundred other things were.
template <class Value>
class RecentCache {
public:
    template <class Make>
    const Value& Get(const std::string& key, Make make) {
        if (const auto found = _young.find(key); found != _young.end())
            return found->second;
        // Taken out before the generations change, or the entry asked for could be dropped with
        // the old ones. Each generation holds up to 256 entries, so at most 512 are kept.
        auto known = _old.extract(key);
        if (_young.size() >= Generation)
            _old = std::exchange(_young, {});
        // The value is made before it is inserted, so nothing is stored if making it throws.
        return _young.emplace(key, known ? std::move(known.mapped()) : make()).first->second;
    }

private:
    static constexpr std::size_t Generation = 256;
    std::unordered_map<std::string, Value> _young;
    std::unordered_map<std::string, Value> _old;
};

struct TextState {
    RecentCache<Vec2> sizes;
    RecentCache<TextImage> images;
    std::set<std::string> checkedFamilies;
};

// Whatever in the style changes the result must be part of the key, or one style would be given
// another's image. The numbers come first as raw bytes of fixed length, so the text cannot run
// into them.
std::string KeyOf(std::string_view text, const TextStyle& style, Vec2 box) {
    const Color fill = style.color;
    const Color line = style.outlineColor;
    const float numbers[]{box.x,
                          box.y,
                          style.size,
                          style.outline,
                          style.shadow,
                          style.weight,
                          style.minScale,
                          float(style.align),
                          float(style.wrap),
                          fill.r,
                          fill.g,
                          fill.b,
                          fill.a,
                          line.r,
                          line.g,
                          line.b,
                          line.a};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return key.append(style.font.family).append("\n").append(text);
}

void WarnOfMissingFont(const Font& font) {
    const std::string family = font ? font.family : std::string(MainFontFamily);
    // The insertion succeeds only once for each family, so the fonts are searched, and the warning
    // given, at most once.
    if (Slot<TextState>().checkedFamilies.insert(family).second && !IsFontInstalled(family))
        Log::Warning("Text", "The font \"" + family + "\" is not installed");
}

} // namespace

Vec2 Text::Measure(std::string_view text, const TextStyle& style, float width) {
    if (text.empty())
        return {0, 0};
    // Nothing shrinks here, so the size can exceed what Render makes of the same text in a box.
    return Slot<TextState>().sizes.Get(KeyOf(text, style, {width, 0}),
                                       [&] { return Paragraph(text, style, width).Size(); });
}

TextImage Text::Render(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty())
        return {};
    return Slot<TextState>().images.Get(KeyOf(text, style, box), [&] {
        WarnOfMissingFont(style.font);
        Paragraph paragraph(text, style, box.x);
        // Shrinking comes before balancing, because each new font size sets the line width again
        // and would undo the balance.
        paragraph.ShrinkInto(box);
        if (style.align == TextAlign::Center)
            paragraph.Balance();
        // A missing glyph is reported even if the text is also cut off.
        const TextFault fault = paragraph.LacksGlyph() ? TextFault::MissingGlyph
                                : paragraph.Fits(box)  ? TextFault::None
                                                       : TextFault::CutOff;
        return TextImage{paragraph.Paint(), paragraph.Size(), fault, paragraph.FontSize()};
    });
}

} // namespace Engine
