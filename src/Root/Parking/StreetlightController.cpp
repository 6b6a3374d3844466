/*
 * Starts with the lamp off, then switches it as the player enters or leaves the trigger, ignoring
 * other colliders.
 */
#include "Root/Parking/StreetlightController.h"

#include "Engine/Graphics/Light.h"
#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"

namespace Root::Parking {

void StreetlightController::Start() {
    lightPoint->SetEnabled(false);
}

void StreetlightController::Switch(const Collider& other, bool on) {
    if (other.HasTag(Tags::Player))
        lightPoint->SetEnabled(on);
}

} // namespace Root::Parking
