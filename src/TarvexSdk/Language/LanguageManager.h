#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/Picture.h"
#include "TarvexSdk/Language/LanguageCode.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Language {

/// The interface's language and its texts. Restores itself from the save when first used.
class LanguageManager {
public:
    /// The text at a dotted key in the current language, else in English, else none.
    static std::optional<std::string> GetTranslate(std::string_view phraseId);

    /// English while the chosen language's translations are missing.
    static LanguageCode GetLanguageCode();
    /// Stores the choice and raises the event. A language whose translations are missing is refused.
    static void SetLanguageCode(LanguageCode code);
    static Event<>& LanguageChangeEvent();
    /// True until a language has been chosen.
    static bool IsLanguageDefault();

    static void Restore();
    static void Save();
    /// Missing translations give a warning; malformed ones throw.
    static void LoadLanguage(LanguageCode code);

    static Picture GetLanguageIcon();
    /// The font that the current language needs, or none.
    static const Font& GetCustomFont();
};

} // namespace TarvexSdk::Language
