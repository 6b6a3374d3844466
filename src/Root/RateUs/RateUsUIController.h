#pragma once

#include "Root/RateUs/RateUsPopUp.h"

namespace Root::RateUs {

/// The plain request for a rating. It stands in every map, and nothing in the game opens it.
class RateUsUIController : public RateUsPopUp<RateUsUIController> {
public:
    static constexpr std::string_view Occasion{};
};

} // namespace Root::RateUs
