#pragma once

#include "Root/RateUs/RateUsPopUp.h"

namespace Root::RateUs {

/// The request for a rating that follows the game's last level.
class LastRateUsUIController : public RateUsPopUp<LastRateUsUIController> {
public:
    static constexpr std::string_view Occasion = "LastLevel";
};

} // namespace Root::RateUs
