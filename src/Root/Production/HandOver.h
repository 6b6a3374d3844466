#pragma once

#include "Root/Prelude.h"

namespace Root::Production {

/// Plays the sound of something changing hands at the station. The player also feels it.
void AnnounceHandOver(const Component& station, bool isPlayer);

} // namespace Root::Production
