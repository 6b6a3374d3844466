#pragma once

#include "Root/Character/Player.h"

namespace Engine {
class Animator;
}

namespace Root::Character {

/// Tells the animator how the player moves, and whether their arms are full.
class PlayerAnimator : public Component {
public:
    Ref<Engine::Animator> animator;
    float minLateralAnimationSpeed = 0.5f;

private:
    void Start() override { _player = Get<Player>(); }
    void LateUpdate() override { HandleAnimatorParameters(); }

    void HandleAnimatorParameters();

    Ref<Player> _player;
};

} // namespace Root::Character
