#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays sounds, flat or from its object's place. A change to a field is heard from the same frame on. It
/// falls silent when it is disabled or destroyed, and plays nothing until it is enabled again.
class AudioSource : public Component {
public:
    /// What `Play` plays.
    AudioClip clip;
    /// When there are any, each `Play` first makes the next of these the clip.
    std::vector<AudioClip> variants;
    float volume = 1;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;

    /// The seconds in which a sound dies away when it is stopped, also by the end of its scene.
    float fadeOutSeconds = 0.1f;
    /// A placed source grows fainter with its distance from the `AudioListener`, down to silence.
    bool isPlaced = false;
    float maxDistance = 20;
    /// The angle that a placed sound fills: at 0 it comes from its side, at 360 from all around.
    float spread = 0;
    /// The `AudioMixer` parameter that sets its level; empty for the mixer's default.
    std::string outputGroup;

    /// Plays the clip from its start, in place of the last `Play`.
    void Play();
    /// Plays a sound once, over whatever else the source is playing.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// Ends all that the source is playing.
    void Stop();
    /// Goes by frame time, so it is the same with and without a sound device.
    bool IsPlaying() const;

    /// Raised for every sound that any source starts, with the volume that it starts at.
    static Event<AudioSource&, const AudioClip&, float>& Started();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::size_t _nextVariant = 0;
    double _clipEndTime = 0;
    double _oneShotsEndTime = 0;
};

} // namespace Engine
