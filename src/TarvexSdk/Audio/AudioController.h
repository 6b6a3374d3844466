#pragma once

#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/TarvexSdkController.h"

namespace TarvexSdk::Audio {

/// Hands its scene's sources and mixer to the audio manager, and starts the scene's music.
class AudioController : public TarvexSdkController {
public:
    /// A category of music; empty for none.
    std::string defaultSceneMusic;
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> soundAudioSource;
    Ref<AudioMixer> audioMixer;

private:
    void Init() override { Run(SetUp()); }

    Task<> SetUp();
};

} // namespace TarvexSdk::Audio
