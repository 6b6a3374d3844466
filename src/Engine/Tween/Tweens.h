#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

#include <string_view>
#include <vector>

namespace Engine {

/// Names what a tween changes. A new tween of a property of a target replaces the running one.
using TweenProperty = std::string_view;

enum class Space { World, Local };

/// Makes tweens. Durations are seconds of frame time.
namespace Tweens {

/// Shows a change at a fraction of its way, which some eases take a little outside 0..1.
using Step = std::function<void(float)>;
/// Called when the tween begins to play: reads the start values, and gives the step.
using Begin = std::function<Step()>;

/// What all the others are made of. The target is alive whenever `begin` and its step are called.
Tween Custom(const Object& target, TweenProperty property, float duration, Begin begin);

/// Takes a number, vector or colour from what `get` gives at the start to `to`, through `set`.
template <class Get, class Set, class Value = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(const Object& target, TweenProperty property, Get get, Set set, std::type_identity_t<Value> to,
         float duration) {
    return Custom(target, property, duration, [=]() -> Step {
        return
            [=, from = Value(get())](float fraction) { set(fraction == 1 ? to : Lerp(from, to, fraction)); };
    });
}

Tween Move(SceneObject& object, Vec3 to, float duration, Space space = Space::World);
/// Only the height changes.
Tween MoveY(SceneObject& object, float to, float duration, Space space = Space::World);
/// At an even pace along the Catmull-Rom curve from where the object is through the points.
Tween Path(SceneObject& object, std::vector<Vec3> points, float duration, Space space = Space::World);
/// One hop through the world that rises `height` above the straight way. Linear unless told otherwise.
Tween Jump(SceneObject& object, Vec3 to, float height, float duration);

/// The shortest way round.
Tween Rotate(SceneObject& object, Quat to, float duration, Space space = Space::World);
Tween Rotate(SceneObject& object, Vec3 toEuler, float duration, Space space = Space::World);
/// Counts each Euler angle to its goal, also through whole turns.
Tween Spin(SceneObject& object, Vec3 toEuler, float duration, Space space = Space::World);

Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
/// Swells by `strength` and springs back. `vibrato` is the swings a second (two are always made), and
/// `elasticity` in 0..1 how far they go to the other side.
Tween PunchScale(SceneObject& object, Vec3 strength, float duration, int vibrato = 10, float elasticity = 1);

/// Kills every tween and sequence of that target.
void Kill(const Object& target);

} // namespace Tweens
} // namespace Engine
