#pragma once

#include "Content/Screens/Elements.h"

namespace Content::Screens {

/// Adds the maker of the widgets that hang over the world, with their templates, and the station tank's
/// gauge.
void AddWidgets(Parent parent);
/// Adds the goal label, and the arrow that points at a goal off the screen.
void AddGoalGuide(Parent parent);

} // namespace Content::Screens
