#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// Adds the stars bar, the wallet and the main buttons to `parent`, and to `front`, which lies over the
/// pop-ups, the icons that fly to them.
void AddHud(Parent parent, Parent front);

} // namespace Content::Screens
