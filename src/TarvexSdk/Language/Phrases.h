#pragma once

#include "Engine/Canvas/Label.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Language {

/// Makes the label show the key's translation in the language's font. It follows a change of language, since
/// the player's country may become known only when a map is already showing.
void ShowPhrase(Engine::Label& label, std::string_view phraseId);

/// Makes a label that may have shown a phrase show a fixed text.
void ShowPlainText(Engine::Label& label, std::string text);

} // namespace TarvexSdk::Language
