/*
 * Adds a lamp of positive range to the snapshot if a box around it, sized by twice that range,
 * touches the view frustum.
 */
#include "Engine/Graphics/Light.h"

#include "Engine/Graphics/Snapshot.h"

namespace Engine {

void Light::AddTo(Snapshot& snapshot) const {
    if (range > 0 && snapshot.frustum.Touches(Bounds::Around(Position(), Vec3(2 * range))))
        snapshot.lamps.push_back({Position(), range, Vec3(color.r, color.g, color.b) * intensity});
}

} // namespace Engine
