#pragma once

#include "Root/Prelude.h"

namespace Engine {
class Animator;
}

namespace Root::Npc::CustomerCar {

class CustomerCarController;

/// Tells the animator on its object when the car is being filled.
class CustomerCarAnimationController : public Component {
public:
    Ref<CustomerCarController> carController;

private:
    void Start() override;
    void Update() override;

    Ref<Animator> _animator;
};

} // namespace Root::Npc::CustomerCar
