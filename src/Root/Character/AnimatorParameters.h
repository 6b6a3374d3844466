#pragma once

#include "Engine/Animation/Animator.h"

/// What the animator of a person is told, be it the player, a worker or a customer.
namespace Root::Character::AnimatorParameters {

inline constexpr Engine::ParameterId LateralSpeedName = "Speed";
inline constexpr Engine::ParameterId LateralAnimationSpeedName = "Animation Speed";
/// 0 standing, 1 walking, 2 sitting.
inline constexpr Engine::ParameterId StateName = "State";
/// The arms are full.
inline constexpr Engine::ParameterId HandWaveName = "HandWave";

} // namespace Root::Character::AnimatorParameters
