#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// Paper scraps that burst from the parent's middle whenever it is shown, and flutter off the screen.
void AddConfetti(Parent parent);

} // namespace Content::Screens
