#pragma once

#include "Root/Prelude.h"

namespace Root::Production {

/// Plays the sound of something changing hands at that place. The player also feels it.
void AnnounceHandOver(Vec3 position, bool isPlayer);

} // namespace Root::Production
