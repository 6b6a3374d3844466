#pragma once

#include "Content/Models/People.h"
#include "Engine/Animation/Animator.h"

namespace Content::Models {

/// A jointed person, 1.8 tall, standing on the origin of `root`. Its animator poses it by the parameters
/// "State" (0 standing, 1 walking, 2 sitting), "Speed", "Animation Speed" and "HandWave" (carrying a stack).
/// It sits with its seat 0.46 above the origin, and holds out its right arm while `hand` has a child.
struct Figure {
    Engine::SceneObject& root;
    Engine::Animator& animator;
    /// Where a carried stack starts. Like `hand`, it hangs on no joint, so the rules may read it.
    Engine::SceneObject& stack;
    /// Where a nozzle is held.
    Engine::SceneObject& hand;
    /// Switched off at first. Only the player has them; for others this is null.
    Engine::SceneObject* flashBoots;
    /// All that is seen of the person. Turning it leaves the carry points alone.
    Engine::SceneObject& joints;
};

/// Just above the tallest hat.
inline const Vec3 FigureTopPoint{0, 2.3f, 0};

/// Builds a figure as a new child of `parent`.
Figure BuildFigure(Engine::SceneObject& parent, Person person);

/// Builds the player in a kart as a new child of `parent`. The driver needs no parameters set.
Figure BuildKartDriver(Engine::SceneObject& parent);

} // namespace Content::Models
