/*
 * Starts a repeating check when something is selected, which shows the cursor only from
 * `minShowDistance` on and hides it once the selection is gone. `_cursorUpdater` holds the one
 * running check.
 */
#include "Prototype/FirstPerson/PlayerCursor.h"

namespace Prototype::FirstPerson {

void PlayerCursor::OnEnable() {
    _playerInteractions = Find<PlayerInteractions>();
    if (_playerInteractions)
        _playerInteractions->OnSelect.Add(this, &PlayerCursor::ActiveCursor);
}

void PlayerCursor::OnDisable() {
    if (_playerInteractions)
        _playerInteractions->OnSelect.Remove(this);
    DesactiveCursor();
}

void PlayerCursor::ActiveCursor() {
    const Ref<Interactable> selected = _playerInteractions->SelectedObject();
    if (!selected || !selected->ShowPointerOnInterract)
        return;
    // The check of an earlier selection would otherwise go on where nothing can stop it.
    _cursorUpdater.Stop();
    _cursorUpdater = Run(UpdateCursor());
}

void PlayerCursor::DesactiveCursor() {
    if (cursorCanvas)
        cursorCanvas->SetActive(false);
    // The handle is emptied as well as stopped, so a second call has no check left to stop.
    std::exchange(_cursorUpdater, {}).Stop();
}

Task<> PlayerCursor::UpdateCursor() {
    if (!cursorCanvas)
        co_return;
    while (const Ref<Interactable> selected = _playerInteractions->SelectedObject()) {
        cursorCanvas->SetActive(Distance(Position(), selected->Position()) >= minShowDistance);
        co_await Delay(200ms);
    }
    // The check lets go of its own handle first, or `DesactiveCursor` would stop the very task
    // that is calling it.
    _cursorUpdater = {};
    DesactiveCursor();
}

} // namespace Prototype::FirstPerson
