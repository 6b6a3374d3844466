#pragma once

#include "Root/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Root::Production {

/// A floor mark that mans a station: while the player stands on it, or for good once someone is hired.
class InteractionPointController : public Component {
public:
    bool isAlwaysActive = false;
    /// Raised with true when the player steps on, and with false when they step off.
    Event<bool> onChangeActiveEvent;
    Color activeColor = Colors::Green;

    bool IsPlayerInside() const { return _isPlayerInside; }
    bool IsActive() const { return _isPlayerInside || isAlwaysActive; }
    void SetAlwaysActive(bool alwaysActive);

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override { Switch(other, true); }
    void OnTriggerExit(Collider& other) override { Switch(other, false); }

    void Switch(const Collider& other, bool isInside);
    void RefreshMark();

    bool _isPlayerInside = false;
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    Tween _currentAnimation;
};

} // namespace Root::Production
