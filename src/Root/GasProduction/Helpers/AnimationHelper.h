#pragma once

#include "Root/Prelude.h"

namespace Root::GasProduction::Helpers {

/// How things move from one place to another.
class AnimationHelper {
public:
    /// The arc in which every item flies: its middle is `yOffset` above the straight way.
    static Tween DoBringMoveObject(SceneObject& target, Vec3 targetPosition, float yOffset, float duration,
                                   bool isWorldTarget);
    /// The item flies to a point of the world in half a second, and is destroyed there.
    static void ThrowAway(SceneObject& item, Vec3 targetPosition, float yOffset);
    /// The object becomes a child of `parent`, and glides into the place and rotation of `point`.
    static void Dock(SceneObject& object, SceneObject& parent, const SceneObject& point, float duration);
};

} // namespace Root::GasProduction::Helpers
