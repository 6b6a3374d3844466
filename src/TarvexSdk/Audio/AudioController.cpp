/*
 * Readies the audio manager, hands over the sources, then plays music, which needs both earlier
 * steps.
 */
#include "TarvexSdk/Audio/AudioController.h"

namespace TarvexSdk::Audio {

Task<> AudioController::SetUp() {
    co_await AudioManager::Init();
    AudioManager::SetAudioSource(soundAudioSource, musicAudioSource, audioMixer);
    if (!defaultSceneMusic.empty())
        AudioManager::PlayMusic(defaultSceneMusic);
}

} // namespace TarvexSdk::Audio
