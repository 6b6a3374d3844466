#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// A card that drops in over the top edge for a few seconds. Presses pass through it.
void AddAchievementToast(Parent parent);

} // namespace Content::Screens
