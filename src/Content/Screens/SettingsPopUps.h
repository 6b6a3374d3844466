#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

void AddSettingsPopUp(Parent parent);
/// Both requests for a rating: the plain one, and the one that follows the last level.
void AddRateUsPopUps(Parent parent);

} // namespace Content::Screens
