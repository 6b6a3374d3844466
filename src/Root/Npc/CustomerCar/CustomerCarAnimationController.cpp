/*
 * Copies the car's fueling flag to the animator on every update; carController must be set
 * beforehand, while the animator is looked up at start.
 */
#include "Root/Npc/CustomerCar/CustomerCarAnimationController.h"

#include "Engine/Animation/Animator.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"

namespace Root::Npc::CustomerCar {
namespace {

constexpr ParameterId IsActiveFuel = "IsActiveFuel";

} // namespace

void CustomerCarAnimationController::Start() {
    _animator = Get<Animator>();
}

void CustomerCarAnimationController::Update() {
    _animator->SetBool(IsActiveFuel, carController->IsActiveFueling);
}

} // namespace Root::Npc::CustomerCar
