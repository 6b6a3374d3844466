/*
 * The velocity is computed first, because moving, turning and the test for going idle all read it
 * in that frame.
 */
#include "Root/Character/States/PlayerMoveStateController.h"

#include "Root/Character/Player.h"

namespace Root::Character::States {

void PlayerMoveStateController::UpdateState() {
    _player.CalculateVelocity();
    _player.Move();
    _player.FaceDirectionSmooth(_player.CurrentVelocity());
    if (Length(_player.CurrentVelocity()) == 0)
        _player.ChangeState(PlayerState::Idle);
}

} // namespace Root::Character::States
