#include "Root/Character/PlayerAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"

namespace Root::Character {

void PlayerAnimator::HandleAnimatorParameters() {
    const float speed = Length(_player->CurrentVelocity());
    animator->SetFloat("Speed", speed);
    animator->SetFloat("Animation Speed",
                       std::max(minLateralAnimationSpeed, speed / _player->Stats().TopWalkSpeed));
    animator->SetInt("State", static_cast<int>(_player->CurrentState()));
    animator->SetBool("HandWave", _player->HaveCarryObjects());
}

} // namespace Root::Character
