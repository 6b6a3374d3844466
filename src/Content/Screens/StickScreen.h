#pragma once

#include "Content/Screens/Elements.h"
#include "Engine/Input/Stick.h"

namespace Content::Screens {

/// A stick that takes the presses on all of the parent which nothing added later takes.
Stick& AddStick(Parent parent);
/// The hint of the movement tutorial: a hand that moves a stick about. It is hidden, and stops no presses.
SceneObject& AddStickHint(Parent parent);

} // namespace Content::Screens
