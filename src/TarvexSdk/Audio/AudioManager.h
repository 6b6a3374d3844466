#pragma once

#include "TarvexSdk/Audio/BaseAudio.h"
#include "TarvexSdk/Prelude.h"

namespace Engine {
class AudioMixer;
class AudioSource;
} // namespace Engine

namespace TarvexSdk::Audio {

/// Plays the sounds and the music, and keeps their two volumes. A request for a sound never throws: what goes
/// wrong ends in an error log or in silence.
class AudioManager {
public:
    /// The mixer's two parameters.
    static constexpr std::string_view MusicParameter = "MusicVolume";
    static constexpr std::string_view SoundParameter = "SoundFxVolume";
    static constexpr float HearingRadius = 20;

    /// Reads the stored volumes and loads the sound assets.
    static Task<> Init();
    static void SetAudioSource(Ref<AudioSource> soundAudioSource, Ref<AudioSource> musicAudioSource,
                               Ref<AudioMixer> audioMixer);

    /// One of the category's assets at random, else the asset of that name. Throws when there is neither.
    static const BaseAudio& GetAudio(std::string_view category, std::string_view name);

    /// `stopOther` first cuts off what the shared sound source is playing.
    static void PlaySound(std::string_view category, std::string_view name = {}, bool stopOther = false,
                          float volume = 1);
    static void PlaySound(const AudioClip& clip, bool stopOther = false, float volume = 1);
    /// The sound follows the parent, and ends with it.
    static void PlaySoundAtPoint(const Ref<SceneObject>& parentTransform, std::string_view category,
                                 std::string_view name = {}, bool stopOther = false, float volume = 1,
                                 float maxRadius = HearingRadius);
    static void PlaySoundAtPoint(const AudioClip& clip, const Ref<SceneObject>& parentTransform,
                                 bool stopOther = false, float volume = 1, float maxRadius = HearingRadius);
    static void PlayButtonClick();

    /// Fades the old music out and the new in, over 2 s each. Music that is not found throws.
    static void PlayMusic(std::string_view category, std::string_view name = {});
    static void PlayMusic(const AudioClip& clip, float volume = 1);

    /// Both are in 0..1, and stored at once.
    static float MusicVolume();
    static float SoundVolume();
    static void SetMusicVolume(float volume);
    /// Never below 0.001.
    static void SetSoundsVolume(float volume);
};

} // namespace TarvexSdk::Audio
