/*
 * Declares the builders of two reward pop-ups, both hidden at first.
 */
#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

void AddLevelUpPopUp(Parent parent);
void AddAwayIncomePopUp(Parent parent);

} // namespace Content::Screens
