/*
 * Copies the player's speed, state and load to the animator.
 */
#include "Root/Character/PlayerAnimator.h"

#include "Root/Character/AnimatorParameters.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"

namespace Root::Character {

void PlayerAnimator::HandleAnimatorParameters() {
    using namespace AnimatorParameters;
    const float speed = Length(_player->CurrentVelocity());
    animator->SetFloat(LateralSpeedName, speed);
    // The speed's share of the top walking speed, with a floor: 1 out of 4 gives 0.25, which the
    // default minimum raises to 0.5.
    animator->SetFloat(LateralAnimationSpeedName,
                       std::max(minLateralAnimationSpeed, speed / _player->Stats().TopWalkSpeed));
    animator->SetInt(StateName, int(_player->CurrentState()));
    animator->SetBool(HandWaveName, _player->HaveCarryObjects());
}

} // namespace Root::Character
