/*
 * Fills the list of pushes with a single entry on waking: first after four hours, then daily. Its
 * two texts are looked up at that moment, in the language then in use.
 */
#include "Tarvex/PushesInitializerController.h"

#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/Pushes/PushesManager.h"

namespace Tarvex {

using TarvexSdk::Language::LanguageManager;
using TarvexSdk::Pushes::PushesManager;

void PushesInitializerController::Awake() {
    // A list that is already filled stays as it is, so waking again does not replace it.
    if (!PushesManager::AllPushes().empty())
        return;
    PushesManager::SetPushes({{.Id = "comeback",
                               .Texts = {LanguageManager::GetTranslate("pushes.comeback-1"),
                                         LanguageManager::GetTranslate("pushes.comeback-2")},
                               .FireDelay = std::chrono::hours(4),
                               .RepeatDelay = std::chrono::days(1),
                               .AndroidSmallIcon = "icon_small",
                               .AndroidBigIcon = "icon_big",
                               .AndroidSmallIconColor = Color::Hex(0x2ae429)}});
}

} // namespace Tarvex
