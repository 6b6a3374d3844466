/*
 * The phrase is looked up in `UpdateLabel`, while each change of geometry sets the font size anew.
 * A new size can change the geometry and bring on another pass, so the sizing has to settle by
 * itself. Sizing by the parent runs first, and shrinking to the width is left for unwrapped text
 * with no relative axis.
 */
#include "TarvexSdk/UI/AutoTranslateLabel.h"

#include "TarvexSdk/Language/LanguageManager.h"

namespace TarvexSdk::UI {

using Language::LanguageManager;

AutoTranslateLabel::AutoTranslateLabel() {
    onGeometryChanged.Add(this, &AutoTranslateLabel::OnGeometryChanged);
    // `phraseCode` is still empty here, so this only sets the fallback text; whoever fills the
    // fields must call `UpdateLabel` again.
    UpdateLabel();
}

void AutoTranslateLabel::UpdateLabel() {
    text = defaultValue.value_or("%none%");
    lacksTranslation = false;
    if (phraseCode.empty())
        return;
    // A missing phrase and an empty one count alike, and both leave the fallback showing.
    const std::string translation = LanguageManager::GetTranslate(phraseCode).value_or("");
    lacksTranslation = translation.empty();
    if (!lacksTranslation)
        text = translation;
    if (const Font& font = LanguageManager::GetCustomFont())
        style.font = font;
}

void AutoTranslateLabel::OnGeometryChanged() {
    if (LayoutRect().width == 0)
        return;
    UpdateTextSize();
    if (!ResolvedTextStyle().wrap && textSizeRelativeAxis == RelativeAxisWithNone::None)
        ShrinkToWidth();
}

void AutoTranslateLabel::UpdateTextSize() {
    if (textSizePercent == 0)
        return;
    // With 5 percent, a parent 400 wide gives a font size of 20.
    const Vec2 wanted = Parent()->LayoutRect().Size() * textSizePercent / 100.f;
    if (textSizeRelativeAxis == RelativeAxisWithNone::Width) {
        style.fontSize = wanted.x;
    } else if (textSizeRelativeAxis == RelativeAxisWithNone::Height && NaturalSize().y > 0) {
        // Text 30 high at size 20 that should be 60 high gets size 40.
        const float current = ResolvedTextStyle().size;
        // Heights are whole pixels, so chasing a smaller difference would never settle.
        if (const float size = wanted.y / NaturalSize().y * current; std::abs(size - current) >= 1)
            style.fontSize = size;
    }
}

void AutoTranslateLabel::ShrinkToWidth() {
    // Text 200 wide at size 20 in a label 150 wide gets size 15. Text that fits is left alone, so
    // this never enlarges it.
    if (const float natural = NaturalSize().x; natural > LayoutRect().width)
        style.fontSize = LayoutRect().width / natural * ResolvedTextStyle().size;
}

} // namespace TarvexSdk::UI
