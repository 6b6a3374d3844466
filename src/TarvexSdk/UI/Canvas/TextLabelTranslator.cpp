/*
 * Looks the phrase up on start and replaces the label's text only when the translation exists and
 * is not empty.
 */
#include "TarvexSdk/UI/Canvas/TextLabelTranslator.h"

#include "TarvexSdk/Language/LanguageManager.h"

namespace TarvexSdk::UI::Canvas {

void TextLabelTranslator::Start() {
    if (!text)
        text = Get<Label>();
    if (phraseCode.empty())
        return;
    if (const auto phrase = Language::LanguageManager::GetTranslate(phraseCode); phrase && !phrase->empty())
        text->SetText(*phrase);
}

} // namespace TarvexSdk::UI::Canvas
