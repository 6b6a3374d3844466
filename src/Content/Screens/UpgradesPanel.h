#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// A sheet along the bottom edge. It dims nothing: the player can walk away from it, and reach the button
/// that closes it.
void AddUpgradesPanel(Parent parent);

} // namespace Content::Screens
