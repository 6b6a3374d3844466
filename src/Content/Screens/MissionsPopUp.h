/*
 * Declares the one call that adds the daily missions pop-up.
 */
#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

void AddMissionsPopUp(Parent parent);

} // namespace Content::Screens
