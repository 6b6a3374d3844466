#pragma once

#include "Desktop/Letterbox.h"

union SDL_Event;

namespace Desktop {

/// Passes an event of a finger, the mouse or the keyboard on to the engine, and ignores any other.
void FeedInput(const SDL_Event& event, const Letterbox& letterbox);

} // namespace Desktop
