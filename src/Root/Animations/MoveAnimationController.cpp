/*
 * Builds an endless tween sequence for each enabled axis, and the two run independently.
 */
#include "Root/Animations/MoveAnimationController.h"

namespace Root::Animations {

void MoveAnimationController::Start() {
    if (moveX)
        LoopAlong(0, endXPosition);
    if (moveY)
        LoopAlong(1, endYPosition);
}

void MoveAnimationController::LoopAlong(int axis, float end) {
    const auto get = [this, axis] { return GetObject().LocalPosition()[axis]; };
    const auto set = [this, axis](float value) {
        // Reads the whole position afresh, so that writing one axis keeps what the other axis's
        // sequence has set.
        Vec3 position = GetObject().LocalPosition();
        position[axis] = value;
        GetObject().SetLocalPosition(position);
    };
    const Sequence pass(*this);
    // `start` is read once, when the sequence is built, so each pass begins from the original
    // place and not from where the last one ended.
    if (!moveBack)
        pass.AppendCallback([set, start = get()] { set(start); });
    pass.AppendInterval(initDelay)
        .Append(Tweens::To(*this, axis == 0 ? "x" : "y", get, set, end, duration))
        .AppendInterval(interval)
        .SetLoops(Tween::Forever, moveBack ? Loop::Yoyo : Loop::Restart);
}

} // namespace Root::Animations
