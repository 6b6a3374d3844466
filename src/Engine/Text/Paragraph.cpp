#include "Engine/Text/Paragraph.h"

#include "Engine/Core/Strings.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace {

/// The emoji font is found by itself; if it were named here it would take over the digits.
constexpr std::string_view FallbackFamilies = "Loma,WenQuanYi Micro Hei";
/// Between two lines, in ems.
constexpr float LineGap = 0.1f;
constexpr std::string_view EndOfColor = "</color>";
constexpr std::size_t ColorTagLength = std::string_view("<#rrggbb>").size();

/// The colour of the tag that the text starts with, if it does.
std::optional<std::uint32_t> LeadingColorTag(std::string_view text) {
    if (text.size() < ColorTagLength || !text.starts_with("<#") || text[ColorTagLength - 1] != '>')
        return std::nullopt;
    return ParseNumber<std::uint32_t>(text.substr(2, 6), 16);
}

/// Gives an attribute to each stretch of the text whose characters are wanted.
void Mark(PangoAttrList* attributes, const std::string& text, bool (*isWanted)(gunichar),
          PangoAttribute* (*make)()) {
    PangoAttribute* open = nullptr;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        const bool wanted = *at && isWanted(g_utf8_get_char(at));
        if (wanted && !open) {
            open = make();
            open->start_index = guint(at - text.c_str());
        } else if (!wanted && open) {
            open->end_index = guint(at - text.c_str());
            pango_attr_list_insert(attributes, std::exchange(open, nullptr));
        }
        if (!*at)
            return;
    }
}

bool Uses(const std::string& text, GUnicodeScript script) {
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (g_unichar_get_script(g_utf8_get_char(at)) == script)
            return true;
    return false;
}

void SuitScripts(PangoAttrList* attributes, const std::string& text) {
    // Korean is read by words, though its lines may break after any syllable.
    if (Uses(text, G_UNICODE_SCRIPT_HANGUL))
        Mark(
            attributes, text, [](gunichar letter) { return !g_unichar_isspace(letter); },
            [] { return pango_attr_allow_breaks_new(false); });
    // Thai letters are small for their em, and their lines tall.
    const auto isThai = [](gunichar letter) { return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_THAI; };
    Mark(attributes, text, isThai, [] { return pango_attr_scale_new(1.14); });
    if (Uses(text, G_UNICODE_SCRIPT_THAI))
        pango_attr_list_insert(attributes, pango_attr_line_height_new(0.72));
}

bool IsThickened(gunichar letter) {
    const GUnicodeScript script = g_unichar_get_script(letter);
    return script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_CYRILLIC ||
           script == G_UNICODE_SCRIPT_GREEK || script == G_UNICODE_SCRIPT_COMMON;
}

/// The letters of the main font are painted thicker than the font draws them, by `grow` pixels on each side.
/// So much more room between them keeps the gaps that the font's kerning and spacing meant.
void SpaceThickenedLetters(PangoLayout* layout, float grow) {
    const std::string text = pango_layout_get_text(layout);
    PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
    if (!attributes)
        attributes = pango_attr_list_new();
    const int spacing = int(2 * grow * PANGO_SCALE);
    const char* start = nullptr;
    for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
        const bool wanted = *at && IsThickened(g_utf8_get_char(at));
        if (wanted && !start) {
            start = at;
        } else if (!wanted && start) {
            PangoAttribute* space = pango_attr_letter_spacing_new(spacing);
            space->start_index = guint(start - text.c_str());
            space->end_index = guint(at - text.c_str());
            pango_attr_list_change(attributes, space);
            start = nullptr;
        }
        if (!*at)
            break;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

/// Anything that is not a colour tag, such as a lone "<", is plain text.
void SetTaggedText(PangoLayout* layout, std::string_view text) {
    char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), gssize(text.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    PangoAttribute* color = nullptr;
    std::string plain;
    const auto endColor = [&] {
        if (!color)
            return;
        color->end_index = guint(plain.size());
        pango_attr_list_insert(attributes, std::exchange(color, nullptr));
    };
    for (text = valid; !text.empty();) {
        if (const auto rgb = LeadingColorTag(text)) {
            endColor();
            color =
                pango_attr_foreground_new((*rgb >> 16) * 257, (*rgb >> 8 & 255) * 257, (*rgb & 255) * 257);
            color->start_index = guint(plain.size());
            text.remove_prefix(ColorTagLength);
        } else if (text.starts_with(EndOfColor)) {
            endColor();
            text.remove_prefix(EndOfColor.size());
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    endColor();
    SuitScripts(attributes, plain);
    pango_layout_set_text(layout, plain.c_str(), -1);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    g_free(valid);
}

/// Without hinting a text has the same shape at every size, and so on every screen.
PangoLayout* NewLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    return layout;
}

SharedBitmap PaintBitmap(int width, int height, const std::function<void(cairo_t*)>& paint) {
    auto bitmap = std::make_shared<Bitmap>(Bitmap{width, height, {}});
    std::vector<std::uint32_t> argb(std::size_t(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    bitmap->pixels.resize(argb.size() * 4);
    std::uint8_t* to = bitmap->pixels.data();
    for (const std::uint32_t pixel : argb)
        for (const int shift : {16, 8, 0, 24})
            *to++ = std::uint8_t(pixel >> shift);
    return bitmap;
}

void SetColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

Color ColorOf(const PangoItem& item, Color plain) {
    for (const GSList* link = item.analysis.extra_attrs; link; link = link->next) {
        if (const PangoAttrColor* tag = pango_attribute_as_color(static_cast<PangoAttribute*>(link->data)))
            return {float(tag->color.red) / 65535, float(tag->color.green) / 65535,
                    float(tag->color.blue) / 65535, plain.a};
    }
    return plain;
}

bool IsInMainFont(const PangoItem& item) {
    PangoFontFace* face = item.analysis.font ? pango_font_get_face(item.analysis.font) : nullptr;
    return face && pango_font_family_get_name(pango_font_face_get_family(face)) == MainFontFamily;
}

float ToPixels(int units) {
    return float(units) / PANGO_SCALE;
}

} // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style, float width)
    : _style(style), _width(style.wrap ? width : 0), _layout(NewLayout(), g_object_unref) {
    SetTaggedText(_layout.get(), text);
    pango_layout_set_alignment(_layout.get(), style.align == TextAlign::Left    ? PANGO_ALIGN_LEFT
                                              : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                                : PANGO_ALIGN_CENTER);
    SetFontSize(style.size);
}

void Paragraph::SetFontSize(float size) {
    _fontSize = std::max(size, 1.f);
    // Digits and Latin letters look the same in every language, so a special font comes second.
    const std::string families = std::string(MainFontFamily) + "," +
                                 (_style.font ? _style.font.family + "," : "") +
                                 std::string(FallbackFamilies);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, std::round(_fontSize * 4) / 4 * PANGO_SCALE);
    pango_layout_set_font_description(_layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_spacing(_layout.get(), int(LineGap * _fontSize * PANGO_SCALE));
    SpaceThickenedLetters(_layout.get(), _style.weight * _fontSize);
    if (_width > 0)
        pango_layout_set_width(_layout.get(),
                               int(std::max(_width - 2 * _style.outline * _fontSize, 1.f) * PANGO_SCALE));
}

Vec2 Paragraph::Size() const {
    PangoRectangle lines;
    pango_layout_get_extents(_layout.get(), nullptr, &lines);
    return {ToPixels(lines.width) + 2 * _style.outline * _fontSize, ToPixels(lines.height)};
}

bool Paragraph::Fits(Vec2 box) const {
    const Vec2 size = Size() - 1.f;
    return (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y);
}

bool Paragraph::LacksGlyph() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get()) > 0;
}

void Paragraph::ShrinkInto(Vec2 box) {
    const float least = std::max(_style.size * _style.minScale, 1.f);
    while (!Fits(box) && _fontSize > least) {
        // One line shrinks in proportion. Wrapped lines break anew, so they go by small steps.
        const float toWidth = !_style.wrap && box.x > 0 ? box.x / Size().x : 1;
        SetFontSize(std::max(_fontSize * std::min(toWidth, 0.95f), least));
    }
}

void Paragraph::Balance() {
    PangoLayout* layout = _layout.get();
    const int lines = pango_layout_get_line_count(layout);
    if (lines < 2 || _width <= 0)
        return;
    int enough = pango_layout_get_width(layout);
    for (int step = enough / 4; step > 4 * PANGO_SCALE; step /= 2) {
        pango_layout_set_width(layout, enough - step);
        if (pango_layout_get_line_count(layout) == lines)
            enough -= step;
    }
    pango_layout_set_width(layout, enough);
}

SharedBitmap Paragraph::Paint() const {
    PangoRectangle lines;
    pango_layout_get_extents(_layout.get(), nullptr, &lines);
    const float margin = _fontSize * (_style.outline + _style.shadow + _style.weight + 0.2f) + 1;
    const int width = std::min(int(ToPixels(lines.width) + 2 * margin), 4096);
    const int height = std::min(int(ToPixels(lines.height) + 2 * margin), 4096);
    // Capitals and digits stand above the middle of a line, less so with a shadow under them.
    const float drop = _fontSize * (0.06f - _style.shadow / 2);
    return PaintBitmap(width, height, [&](cairo_t* cairo) {
        cairo_translate(cairo, (float(width) - ToPixels(lines.width)) / 2 - ToPixels(lines.x),
                        (float(height) - ToPixels(lines.height)) / 2 + drop);
        if (_style.outline > 0)
            PaintOutline(cairo);
        PaintLetters(cairo);
    });
}

SharedBitmap Paragraph::PaintSquare(int side) const {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(_layout.get(), &ink, nullptr);
    // In whole pixels, which keeps the glyph sharp.
    const int x = (side - ink.width) / 2 - ink.x;
    const int y = (side - ink.height) / 2 - ink.y;
    return PaintBitmap(side, side, [&](cairo_t* cairo) {
        cairo_move_to(cairo, x, y);
        pango_cairo_show_layout(cairo, _layout.get());
    });
}

void Paragraph::PaintOutline(cairo_t* cairo) const {
    SetColor(cairo, _style.outlineColor);
    cairo_set_line_width(cairo, 2 * (_style.outline + _style.weight) * _fontSize);
    for (const float drop : {_style.shadow * _fontSize, 0.f}) {
        cairo_move_to(cairo, 0, drop);
        pango_cairo_layout_path(cairo, _layout.get());
        cairo_stroke(cairo);
        if (drop == 0)
            break;
    }
}

void Paragraph::PaintLetters(cairo_t* cairo) const {
    cairo_set_line_width(cairo, 2 * _style.weight * _fontSize);
    PangoLayoutIter* runs = pango_layout_get_iter(_layout.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        if (!run)
            continue;
        PangoRectangle box;
        pango_layout_iter_get_run_extents(runs, nullptr, &box);
        const Vec2 pen{ToPixels(box.x), ToPixels(pango_layout_iter_get_baseline(runs))};
        SetColor(cairo, ColorOf(*run->item, _style.color));
        cairo_move_to(cairo, pen.x, pen.y);
        pango_cairo_show_glyph_string(cairo, run->item->analysis.font, run->glyphs);
        // Thai, Chinese, Japanese and Korean letters are too dense to be thickened.
        if (_style.weight > 0 && IsInMainFont(*run->item)) {
            cairo_move_to(cairo, pen.x, pen.y);
            pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
            cairo_stroke(cairo);
        }
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
}

// The font library is asked, not the text library: the latter knows a family by one of its names only, the
// first in the order of the user's language, and for some fonts that is not the name that we use.
bool IsFontInstalled(const std::string& family) {
    pango_cairo_font_map_get_default(); // which sets up the font library
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> fields(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                      FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> fonts(
        FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

} // namespace Engine

#if __has_feature(address_sanitizer)
// The font library keeps its configuration for the life of the process, behind offsets rather than pointers,
// so the leak checker takes it for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
