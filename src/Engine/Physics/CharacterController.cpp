/*
 * Adds to the object's position whatever motion `Slide` returns for its capsule.
 */
#include "Engine/Physics/CharacterController.h"

#include "Engine/Physics/Slide.h"

namespace Engine {

void CharacterController::Move(Vec3 motion) {
    if (IsActiveAndEnabled())
        GetObject().SetPosition(Position() + Slide(*capsule, {}, motion).motion);
}

} // namespace Engine
