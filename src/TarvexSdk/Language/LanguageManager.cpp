/*
 * Keeps the chosen language and the loaded translations in a slot shared by all the methods. The
 * first GetLanguageCode restores the choice from the save and loads English beside it, so lookups
 * have a fallback. SetLanguageCode loads, records, saves and then raises the event, so listeners
 * already read the new language.
 */
#include "TarvexSdk/Language/LanguageManager.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/Strings.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/Scripts/Json.h"

namespace TarvexSdk::Language {
namespace {

using Progress::ProgressManager;

constexpr std::string_view LanguageKey = "x_language";

// `_languageCode` is empty until the first restore or choice, and may name a language whose
// translations failed to load.
struct State {
    std::map<LanguageCode, Json> LoadedLanguages;
    std::map<LanguageCode, Font> LanguageFonts;
    Event<> languageChangeEvent;
    std::optional<LanguageCode> _languageCode;
};

// The default of -1 is outside the enum, so a save without the key gives none, as does an unknown
// number.
std::optional<LanguageCode> StoredLanguage() {
    return LanguageNumbered(ProgressManager::GetInt(LanguageKey, -1));
}

bool IsLoaded(LanguageCode code) {
    return Slot<State>().LoadedLanguages.contains(code);
}

// Walks one object deeper per part of the key: with {"menu": {"play": "Go"}}, "menu.play" gives
// "Go". A part that is not found gives none.
std::optional<std::string> Query(LanguageCode code, std::string_view phraseId) {
    if (!IsLoaded(code))
        return std::nullopt;
    const Json* node = &Slot<State>().LoadedLanguages.at(code);
    for (const std::string_view name : Split(phraseId, '.')) {
        const auto member = node->find(std::string(name));
        if (member == node->end())
            return std::nullopt;
        node = &*member;
    }
    // A key that ends on something other than a string yields that node's JSON as text.
    return node->is_string() ? node->get<std::string>() : CompactText(*node);
}

} // namespace

std::optional<std::string> LanguageManager::GetTranslate(std::string_view phraseId) {
    if (phraseId.empty())
        return std::nullopt;
    auto text = Query(GetLanguageCode(), phraseId);
    // English is asked for each phrase, so a partly translated language shows English just where
    // it has gaps.
    return text ? text : Query(LanguageCode::Eng, phraseId);
}

LanguageCode LanguageManager::GetLanguageCode() {
    // A reference, so that it sees the value which Restore puts into the slot; a copy would still
    // be empty below.
    const auto& code = Slot<State>()._languageCode;
    if (!code)
        Restore();
    return IsLoaded(*code) ? *code : LanguageCode::Eng;
}

void LanguageManager::SetLanguageCode(LanguageCode code) {
    // A choice that is made before the first read must have English to fall back on too.
    if (code != LanguageCode::Eng)
        LoadLanguage(LanguageCode::Eng);
    LoadLanguage(code);
    // A refusal leaves the earlier choice, the save and the listeners as they were.
    if (!IsLoaded(code))
        return;
    // Must precede Save, which writes what GetLanguageCode returns.
    Slot<State>()._languageCode = code;
    Save();
    LanguageChangeEvent().Raise();
}

Event<>& LanguageManager::LanguageChangeEvent() {
    return Slot<State>().languageChangeEvent;
}

bool LanguageManager::IsLanguageDefault() {
    return !StoredLanguage();
}

void LanguageManager::Restore() {
    const LanguageCode code =
        Slot<State>()._languageCode.emplace(StoredLanguage().value_or(LanguageCode::Eng));
    LoadLanguage(LanguageCode::Eng);
    if (code != LanguageCode::Eng)
        LoadLanguage(code);
}

void LanguageManager::Save() {
    ProgressManager::SetInt(LanguageKey, int(GetLanguageCode()));
    ProgressManager::Save();
}

// Translations are read once per language. An empty file counts as missing, and nothing is
// recorded for it, so a later call tries again.
void LanguageManager::LoadLanguage(LanguageCode code) {
    if (IsLoaded(code))
        return;
    const auto text = Resources::Read(fmt::format("translations/{}.json", NameOf(code)));
    if (text && !text->empty())
        Slot<State>().LoadedLanguages.emplace(code, Json::parse(*text));
    else
        Log::Warning("LanguageManager", fmt::format("Can't load language <{}>", NameOf(code)));
}

Picture LanguageManager::GetLanguageIcon() {
    return Picture::Load(fmt::format("Icons/Language/{}", NameOf(GetLanguageCode())));
}

// Loaded at the first request and then kept per language. Adding other fonts to the map does not
// invalidate the returned reference.
const Font& LanguageManager::GetCustomFont() {
    const LanguageCode code = GetLanguageCode();
    auto& fonts = Slot<State>().LanguageFonts;
    if (!fonts.contains(code))
        fonts[code] = Font::Load(fmt::format("SpecificLanguageFonts/{}", NameOf(code)));
    return fonts[code];
}

} // namespace TarvexSdk::Language
