/*
 * Mutes one engine sound and unmutes the other each frame, with the switch at speed 0.05.
 */
#include "Root/Character/PlayerKartingController.h"

#include "Engine/Audio/AudioSource.h"

namespace Root::Character {

void PlayerKartingController::Update() {
    const bool isIdle = Length(player->CurrentVelocity()) < 0.05f;
    idleSound->mute = !isIdle;
    runSound->mute = isIdle;
}

} // namespace Root::Character
