/*
 * Resets only what is tagged as the player, and the tagged object itself must hold the `Player`
 * component.
 */
#include "Root/Common/OutsideTeleportController.h"

#include "Engine/Physics/Collider.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"

namespace Root::Common {

void OutsideTeleportController::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag(Tags::Player))
        collision.other.Get<Character::Player>().ResetPosition();
}

} // namespace Root::Common
