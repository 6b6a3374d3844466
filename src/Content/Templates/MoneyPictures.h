#pragma once

#include "Root/Economy/CurrencyLooks.h"

namespace Content::Templates {

/// A picture for each map's money, for a currency view changer. The suffix picks a variant of the pictures.
inline std::vector<Root::Economy::WrappedSprite> MoneyPictures(std::string_view suffix = {}) {
    std::vector<Root::Economy::WrappedSprite> pictures;
    for (const auto type : Root::Economy::AllMoneyCurrencyTypes)
        pictures.push_back({type, Engine::Picture::Load(fmt::format("Money/{}{}", NameOf(type), suffix))});
    return pictures;
}

} // namespace Content::Templates
