#pragma once

#include "Root/Prelude.h"

namespace Root::Character {

/// Knocks the player over for a moment when the bumper of a moving car hits them.
class PlayerKnockingDownController : public Component {
public:
    float disableTime = 1;
    float power = 1;

    /// Knocked over right now.
    bool IsDisabled() const { return _isDisabled; }

private:
    void OnTriggerEnter(Collider& other) override;

    Task<> KnockOver(Vec3 impulse);
    void SetDisabled(bool isDisabled);

    bool _isDisabled = false;
};

} // namespace Root::Character
