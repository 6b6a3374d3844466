/*
 * Fills a bonus row: a Capacity of 5 reads "+5", is named by the phrase skins-ui.boosts.Capacity,
 * and switches on the backgrounds of that type.
 */
#include "Root/Skins/SkinStatsItemUIController.h"

#include "TarvexSdk/Language/Phrases.h"

namespace Root::Skins {

using TarvexSdk::Language::ShowPhrase;

void SkinStatsItemUIController::Init(SkinBoostType type, int value) {
    valueText->SetText(fmt::format("+{0}", value));
    ShowPhrase(*nameText, fmt::format("skins-ui.boosts.{}", NameOf(type)));
    for (const WrappedBoostType& look : backgrounds)
        look.background->SetActive(look.skinBoostType == type);
}

} // namespace Root::Skins
