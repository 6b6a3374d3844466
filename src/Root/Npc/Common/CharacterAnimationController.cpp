/*
 * Reads the entity's movement, sitting flag and load each frame and passes them on as animator
 * parameters.
 */
#include "Root/Npc/Common/CharacterAnimationController.h"

#include "Root/Character/AnimatorParameters.h"
#include "Root/Character/EntityCarryController.h"
#include "Root/Npc/Common/EntityController.h"

namespace Root::Npc::Common {

void CharacterAnimationController::Start() {
    _customer = Get<EntityController>();
    _entityCarryController = Get<Character::EntityCarryController>();
}

void CharacterAnimationController::HandleAnimatorParameters() {
    using namespace Character::AnimatorParameters;
    const float speed = Length(_customer->CurrentVelocity());
    animator->SetFloat(LateralSpeedName, speed);
    animator->SetFloat(LateralAnimationSpeedName, minLateralAnimationSpeed);
    // Sitting wins over movement. Otherwise a speed of up to 0.1 counts as standing: 0.05 gives 0,
    // and 0.5 gives 1.
    animator->SetInt(StateName, _customer->IsSitting ? 2 : speed > 0.1f ? 1 : 0);
    // Whatever the parameter's name suggests, it is set while something is carried.
    animator->SetBool(HandWaveName, _entityCarryController->HaveCarryObjects());
}

} // namespace Root::Npc::Common
