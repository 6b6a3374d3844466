#include "Engine/Document/DocumentLabel.h"

namespace Engine {
namespace {

constexpr float MaxFontSize = 512;
/// Of a stroke or an outline, as a fraction of the size.
constexpr float MaxThickness = 0.25f;
/// Room to spare, so that rounding to pixels never makes the text shrink.
constexpr float Slack = 1.02f;

} // namespace

TextStyle DocumentLabel::ResolvedTextStyle() const {
    const ElementStyle resolved = ResolvedStyle();
    TextStyle look;
    look.size = std::clamp(resolved.fontSize.value_or(look.size), 1.f, MaxFontSize);
    look.color = resolved.color.value_or(look.color);
    look.weight = std::clamp(resolved.fontWeight.value_or(look.weight), 0.f, MaxThickness);
    look.outline = std::clamp(resolved.textOutline.value_or(0), 0.f, MaxThickness);
    look.shadow = look.outline * 0.8f;
    look.wrap = resolved.wraps.value_or(false);
    look.font = resolved.font.value_or(Font());
    return look;
}

Vec2 DocumentLabel::ContentSize(float maxWidth) const {
    TextStyle look = ResolvedTextStyle();
    look.wrap = look.wrap && maxWidth > 0;
    return Text::Measure(text, look, look.wrap ? maxWidth / Slack : 0) * Slack;
}

void DocumentLabel::PaintContent(Painter& painter, const Rect& rect) const {
    if (lacksTranslation)
        painter.ReportBadLabel(text, TextFault::Untranslated);
    if (!text.empty())
        painter.PaintText(rect, text, ResolvedTextStyle());
}

} // namespace Engine
