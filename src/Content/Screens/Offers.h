#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// Down the left edge, clear of the goal: the badges of running boosts, and under them the notification
/// cards.
void AddOffersColumn(Parent parent);
/// The pop-up of the offers that ad islands and notification cards make.
void AddAdBonusPopUp(Parent parent);

} // namespace Content::Screens
