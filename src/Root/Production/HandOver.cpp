/*
 * Gives the feedback for one hand-over: a sound at the station for anyone, and a vibration only
 * for the player.
 */
#include "Root/Production/HandOver.h"

#include "Root/Audio/SoundCategories.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "TarvexSdk/Audio/AudioManager.h"

namespace Root::Production {

void AnnounceHandOver(const Component& station, bool isPlayer) {
    TarvexSdk::Audio::AudioManager::PlaySoundAtPoint(station.GetObject(), SoundCategories::PickupItem);
    if (isPlayer)
        ToSdk::VibrationsManagerNew::VibrateMedium();
}

} // namespace Root::Production
