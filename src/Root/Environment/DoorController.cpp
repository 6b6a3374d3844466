/*
 * Counts the supported bodies in the trigger and rotates the panels only when the count leaves
 * zero or returns to it; whichever of the two points is nearer to the first body picks the way
 * they open.
 */
#include "Root/Environment/DoorController.h"

#include "Engine/Physics/Collider.h"

namespace Root::Environment {

void DoorController::OnTriggerEnter(Collider& other) {
    // The tag test comes first, so other bodies do not reach the count; a second visitor raises it
    // from 1 to 2 and moves nothing.
    if (!Contains(supportedTags, other.GetObject().Tag()) || _counterInside++ > 0)
        return;
    const Vec3 body = other.Position();
    const bool isInside = Distance(body, innerPoint->Position()) < Distance(body, outPoint->Position());
    Swing(isInside ? &WrappedDoorPanel::targetInnerRotation : &WrappedDoorPanel::targetOutRotation, openSpeed,
          openEase);
}

void DoorController::OnTriggerExit(Collider& other) {
    if (Contains(supportedTags, other.GetObject().Tag()) && --_counterInside == 0)
        Swing(&WrappedDoorPanel::initialRotation, closeSpeed, closeEase);
}

void DoorController::Swing(Vec3 WrappedDoorPanel::*rotation, float duration, Ease ease) {
    for (const WrappedDoorPanel& panel : panels)
        Tweens::Rotate(*panel.transform, panel.*rotation, duration, Space::Local).SetEase(ease);
}

} // namespace Root::Environment
