#pragma once

#include "Root/Prelude.h"

namespace Root::Helpers {

class DistanceHelper {
public:
    /// False for two objects that are exactly `distance` apart.
    static bool IsDistanceLess(const SceneObject& first, const SceneObject& second, float distance) {
        return Distance(first.Position(), second.Position()) < distance;
    }
};

} // namespace Root::Helpers
