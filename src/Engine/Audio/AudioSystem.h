#pragma once

#include "Engine/Audio/SoundDevice.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/System.h"

namespace Engine {

class AudioListener;
class AudioMixer;
class AudioSource;

/// Brings what the sources play to the sound device, at the end of each frame. Lives in a slot. Without a
/// device it does nothing, and no clip is ever synthesised.
class AudioSystem : public System {
public:
    /// One sound of one source.
    struct Voice {
        Ref<AudioSource> source;
        AudioClip clip;
        float volumeScale = 1;
        bool loop = false;
        bool isOneShot = false;

        /// None while the clip is still being made.
        std::optional<SoundDevice::Channel> channel;
        /// How it sounded when it last had its source, and for how long it has been fading since.
        SoundDevice::Mix mix;
        float fadeOutSeconds = 0;
        float secondsStopped = 0;
    };

    Ref<AudioListener> listener;
    Ref<AudioMixer> mixer;

    /// Call it once, before anything plays. Null leaves the game silent.
    void Connect(std::unique_ptr<SoundDevice> device) { _device = std::move(device); }
    SoundDevice* Device() const { return _device.get(); }

    void Start(Voice voice);
    /// Stops what the source's `Play` started, and leaves its one-shots.
    void StopClipOf(const AudioSource& source);
    void StopAllOf(const AudioSource& source);

private:
    void EndFrame() override;
    void OnPause(bool paused) override;
    void PausedFrame(float realSeconds) override;

    /// Each is false once the voice is over.
    bool Begin(Voice& voice);
    bool Continue(Voice& voice);
    void FollowSource(Voice& voice) const;

    std::unique_ptr<SoundDevice> _device;
    std::vector<Voice> _voices;
    int _pausedFrames = 0;
};

} // namespace Engine
