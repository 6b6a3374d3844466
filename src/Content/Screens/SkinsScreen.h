#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// The carousel of skins, closed.
void AddSkinsPopUp(Parent parent);

} // namespace Content::Screens
