/*
 * Pairs the move state with its frame step, which `Player` finds by comparing `SupportedState`
 * with its current state.
 */
#pragma once

#include "Root/Character/States/PlayerStateController.h"

namespace Root::Character::States {

class PlayerMoveStateController : public PlayerStateController {
public:
    using PlayerStateController::PlayerStateController;

    PlayerState SupportedState() const override { return PlayerState::Move; }
    void UpdateState() override;
};

} // namespace Root::Character::States
