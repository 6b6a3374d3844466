/*
 * Ties labels to the language event, with the label's address as the key of its handler.
 */
#include "TarvexSdk/Language/Phrases.h"

#include "TarvexSdk/Language/LanguageManager.h"

namespace TarvexSdk::Language {

void ShowPhrase(Engine::Label& label, std::string_view phraseId) {
    // The key is copied, because the handler runs long after the caller's view may have ended.
    const auto translate = [&label, key = std::string(phraseId)] {
        label.style.font = LanguageManager::GetCustomFont();
        label.SetTranslation(LanguageManager::GetTranslate(key));
    };
    translate();
    // A label that already shows a phrase would otherwise keep its old handler beside the new one.
    LanguageManager::LanguageChangeEvent().Remove(&label);
    LanguageManager::LanguageChangeEvent().Add(&label, translate);
}

void ShowPlainText(Engine::Label& label, std::string text) {
    // Without this the next change of language would put the old phrase back.
    LanguageManager::LanguageChangeEvent().Remove(&label);
    label.SetText(std::move(text));
}

} // namespace TarvexSdk::Language
