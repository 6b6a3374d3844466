/*
 * Pairs the idle state with its frame step, which `Player` runs while `SupportedState` equals its
 * current state.
 */
#pragma once

#include "Root/Character/States/PlayerStateController.h"

namespace Root::Character::States {

class PlayerIdleStateController : public PlayerStateController {
public:
    using PlayerStateController::PlayerStateController;

    PlayerState SupportedState() const override { return PlayerState::Idle; }
    void UpdateState() override;
};

} // namespace Root::Character::States
