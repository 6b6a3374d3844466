/*
 * Starts two endless tweens on the arrow, which run side by side because one moves its height and
 * the other sets its rotation.
 */
#include "Root/Train/TrainArrowController.h"

namespace Root::Train {

void TrainArrowController::Start() {
    SceneObject& arrow = GetObject();
    // The loop ends at minHeight, so starting there avoids a jump.
    arrow.SetPosition({Position().x, minHeight, Position().z});
    Sequence(arrow)
        .Append(Tweens::MoveY(arrow, maxHeight, moveSpeed))
        .Append(Tweens::MoveY(arrow, minHeight, moveSpeed))
        .SetLoops(Tween::Forever);

    const auto turn = [&arrow](float fraction) { arrow.SetLocalEuler({0, 360 * fraction, 180}); };
    turn(0);
    Tweens::Custom(arrow, "turn", rotateSpeed, [turn] { return turn; })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

} // namespace Root::Train
