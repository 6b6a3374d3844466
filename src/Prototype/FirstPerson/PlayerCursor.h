#pragma once

#include "Prototype/FirstPerson/PlayerInteractions.h"

namespace Prototype::FirstPerson {

/// Shows an aiming cursor while the `PlayerInteractions` of its object has something selected.
class PlayerCursor : public Component {
public:
    Ref<SceneObject> cursorCanvas;
    float minShowDistance = 0;

    void ActiveCursor();
    void DesactiveCursor();

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> UpdateCursor();

    Ref<PlayerInteractions> _playerInteractions;
    TaskHandle _cursorUpdater;
};

} // namespace Prototype::FirstPerson
