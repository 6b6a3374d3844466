#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// A card that drops in over the top edge for a few seconds. Presses pass through it.
/// It goes with the main UI, and waits while one of the pop-ups is open: in front of them, or of the map
/// screen, it would cover their titles and close buttons.
void AddAchievementToast(Parent mainUi, Parent popUps);

} // namespace Content::Screens
