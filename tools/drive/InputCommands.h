#pragma once

#include "drive/Commands.h"

namespace Drive {

/// `tap X Y`, in fractions of the screen from the top left.
void Tap(Driver& driver, Arguments& arguments);
/// `press NAME`
void Press(Driver& driver, Arguments& arguments);
/// `stick X Y SECONDS`, with X to the right and Y up.
void HoldStick(Driver& driver, Arguments& arguments);
/// `key NAME SECONDS`; "W+LeftShift" holds two.
void HoldKey(Driver& driver, Arguments& arguments);
/// `mouse DX DY`, in pixels to the right and down.
void MoveMouse(Driver& driver, Arguments& arguments);

} // namespace Drive
