#include "Root/Skins/SkinStatsItemUIController.h"

#include "TarvexSdk/Language/LanguageManager.h"

namespace Root::Skins {

using TarvexSdk::Language::LanguageManager;

void SkinStatsItemUIController::Init(SkinBoostType type, int value) {
    valueText->SetText(fmt::format("+{0}", value));
    nameText->SetTranslation(LanguageManager::GetTranslate(fmt::format("skins-ui.boosts.{}", NameOf(type))));
    for (const WrappedBoostType& look : backgrounds)
        look.background->SetActive(look.skinBoostType == type);
}

} // namespace Root::Skins
