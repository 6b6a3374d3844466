/*
 * Switches the cursor lock and the camera freeze together, with Escape winning over a click.
 */
#include "Prototype/FirstPerson/MouseRelease.h"

#include "Engine/Input/Input.h"
#include "Prototype/FirstPerson/PlayerController.h"

namespace Prototype::FirstPerson {

void MouseRelease::Update() {
    // Clicks under a locked cursor are ignored, so they leave `FreezCamera` alone.
    if (Input::IsHeld(Key::Escape))
        Release(true);
    else if (Input::PointerPressed() && !Input::IsCursorLocked())
        Release(false);
}

void MouseRelease::Release(bool released) {
    Input::SetCursorLocked(!released);
    Get<PlayerController>().FreezCamera = released;
}

} // namespace Prototype::FirstPerson
