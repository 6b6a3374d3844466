#pragma once

#include "App/Options.h"

namespace App {

/// Plays the game in a window until that is closed or a signal asks to quit. Returns the exit status.
int PlayInWindow(const Options& options);

} // namespace App
