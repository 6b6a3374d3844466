#pragma once

#include "Root/Prelude.h"

namespace Engine {
class Animator;
}

namespace Root::Character {
class EntityCarryController;
}

namespace Root::Npc::Common {

class EntityController;

/// Tells the animator whether the entity on its object stands, walks or sits, and whether its arms are full.
class CharacterAnimationController : public Component {
public:
    Ref<Animator> animator;
    float minLateralAnimationSpeed = 0.5f;

private:
    void Start() override;
    void LateUpdate() override { HandleAnimatorParameters(); }
    void HandleAnimatorParameters();

    Ref<EntityController> _customer;
    Ref<Character::EntityCarryController> _entityCarryController;
};

} // namespace Root::Npc::Common
