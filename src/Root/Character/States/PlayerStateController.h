#pragma once

namespace Root::Character {

class Player;

/// The numbers are those of the animator's "State".
enum class PlayerState { Idle, Move };

} // namespace Root::Character

namespace Root::Character::States {

/// What the player does in each frame of one state.
class PlayerStateController {
public:
    explicit PlayerStateController(Player& player) : _player(player) {}
    virtual ~PlayerStateController() = default;

    virtual PlayerState SupportedState() const = 0;
    virtual void UpdateState() = 0;

protected:
    Player& _player;
};

} // namespace Root::Character::States
