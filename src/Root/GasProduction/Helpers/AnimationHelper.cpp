/*
 * Starts the tweens that carry objects about: an arc, an arc that ends in destruction, and a glide
 * into a dock. The calls return while the object is still on its way, so whatever must wait for
 * the landing belongs in the tween's completion.
 */
#include "Root/GasProduction/Helpers/AnimationHelper.h"

namespace Root::GasProduction::Helpers {

Tween AnimationHelper::DoBringMoveObject(SceneObject& target, Vec3 targetPosition, float yOffset,
                                         float duration, bool isWorldTarget) {
    const Vec3 start = isWorldTarget ? target.Position() : target.LocalPosition();
    // From x = 0 to x = 4 with an offset of 2, the path goes by way of x = 2 at height 2.
    const Vec3 top = Lerp(start, targetPosition, 0.5f) + Axis::Up * yOffset;
    return Tweens::Path(target, {top, targetPosition}, duration, isWorldTarget ? Space::World : Space::Local);
}

void AnimationHelper::ThrowAway(SceneObject& item, Vec3 targetPosition, float yOffset) {
    DoBringMoveObject(item, targetPosition, yOffset, 0.5f, true).OnComplete(&item, [&item] {
        item.SetActive(false).Destroy();
    });
}

void AnimationHelper::Dock(SceneObject& object, SceneObject& parent, const SceneObject& point,
                           float duration) {
    // In the parent's own space, so that it also arrives on a parent that is moving.
    object.SetParent(parent);
    Tweens::Move(object, parent.ToLocal(point.Position()), duration, Space::Local);
    // The conjugate of a unit quaternion is its inverse, so this is the point's rotation as seen
    // from the parent.
    Tweens::Rotate(object, glm::conjugate(parent.Rotation()) * point.Rotation(), duration, Space::Local);
}

} // namespace Root::GasProduction::Helpers
