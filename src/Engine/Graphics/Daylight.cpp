/*
 * Puts the scene's sun into the snapshot, with its direction normalized.
 */
#include "Engine/Graphics/Daylight.h"

#include "Engine/Graphics/Snapshot.h"

namespace Engine {

void Daylight::AddTo(Snapshot& snapshot) const {
    snapshot.sun = sun;
    snapshot.sun.direction = Normalized(sun.direction);
}

} // namespace Engine
