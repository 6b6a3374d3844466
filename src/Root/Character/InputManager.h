#pragma once

#include "Root/Prelude.h"

namespace Engine {
class Stick;
}

namespace Root::Character {

/// Turns the on-screen stick into a direction on the ground, relative to how the character first stood.
class InputManager : public Component {
public:
    Ref<Engine::Stick> movementStick;

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }
    /// At most 1 long, and zero while the input is off.
    Vec3 GetMove() const;

private:
    void Start() override { _initRotation = Rotation(); }

    Quat _initRotation = Engine::NoRotation;
    bool _isActive = true;
};

} // namespace Root::Character
