/*
 * Recomputes the velocity each frame and hands over to the move state once it is above zero.
 */
#include "Root/Character/States/PlayerIdleStateController.h"

#include "Root/Character/Player.h"

namespace Root::Character::States {

void PlayerIdleStateController::UpdateState() {
    _player.CalculateVelocity();
    if (Length(_player.CurrentVelocity()) > 0)
        _player.ChangeState(PlayerState::Move);
}

} // namespace Root::Character::States
