/*
 * Gives tests the list of language codes and the raw texts of one language, read straight from the
 * JSON resource so that a key absent from that language stays absent.
 */
#pragma once

#include "Engine/Core/Resources.h"
#include "TarvexSdk/Language/LanguageCode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Support {

using TarvexSdk::Language::LanguageCode;

inline std::vector<LanguageCode> AllLanguages() {
    std::vector<LanguageCode> codes;
    // Relies on the codes running from 0 to LanguageCount - 1 without gaps.
    for (int code = 0; code < TarvexSdk::Language::LanguageCount; ++code)
        codes.push_back(LanguageCode(code));
    return codes;
}

/// A language's shipped texts by their dotted keys, with nothing taken from English.
inline std::map<std::string, std::string> TextsOf(LanguageCode code) {
    const auto file = Engine::Resources::Read(fmt::format("translations/{}.json", NameOf(code)));
    // Flattening turns nested objects into one level keyed by JSON pointers: {"ui": {"yes":
    // "Yes"}} gives "/ui/yes", which becomes "ui.yes" once the leading slash is cut and the others
    // are replaced.
    const nlohmann::json flat = nlohmann::json::parse(file.value()).flatten();
    std::map<std::string, std::string> texts;
    for (const auto& [pointer, text] : flat.items()) {
        std::string key = pointer.substr(1);
        std::ranges::replace(key, '/', '.');
        // A leaf that isn't a string, such as a number, makes get throw, so it fails the calling
        // test instead of being converted.
        texts[key] = text.get<std::string>();
    }
    return texts;
}

} // namespace Support
