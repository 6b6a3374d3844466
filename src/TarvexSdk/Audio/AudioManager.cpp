/*
 * Finds audio assets by category or name and plays them as shared one-shots, as temporary placed
 * sources or as looped music that fades between clips. Init fills the catalogue and SetAudioSource
 * supplies the sources and the mixer; playing by category or name needs both. All of it sits in
 * one state slot with the volumes, which are stored as progress and applied to the mixer in
 * decibels.
 */
#include "TarvexSdk/Audio/AudioManager.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "TarvexSdk/Progress/ProgressManager.h"

namespace TarvexSdk::Audio {
namespace {

using Progress::ProgressManager;

constexpr std::string_view MusicVolumeKey = "x_music_volume";
constexpr std::string_view SoundVolumeKey = "x_sound_volume";
constexpr float MusicFadeSeconds = 2;

// A stored value outside 0 to 1 counts as full volume, and so does NaN, which fails both
// comparisons.
float StoredVolume(std::string_view key) {
    const float volume = ProgressManager::GetFloat(key, 1);
    return volume >= 0 && volume <= 1 ? volume : 1;
}

struct State {
    float soundVolume = StoredVolume(SoundVolumeKey);
    float musicVolume = StoredVolume(MusicVolumeKey);
    std::vector<BaseAudio> AllSongs;
    // Points into AllSongs, so it has to be rebuilt whenever that vector changes.
    std::map<std::string, std::vector<const BaseAudio*>, std::less<>> AllSongsByCategory;
    Ref<AudioSource> _soundAudioSource;
    Ref<AudioSource> _musicAudioSource;
    Ref<AudioMixer> _audioMixer;
    bool _isInitialized = false;
};

// A volume of 1 gives 0 decibels, 0.5 about -6 and 0.1 gives -20. Zero has no finite logarithm,
// hence the separate value for silence.
float Decibels(float volume) {
    return volume > 0 ? 20 * std::log10(volume) : AudioMixer::Silence;
}

void ApplyVolumes() {
    const auto& state = Slot<State>();
    // Volumes may be set before there is a mixer; SetAudioSource applies them when it arrives.
    if (!state._audioMixer)
        return;
    state._audioMixer->SetDecibels(AudioManager::MusicParameter, Decibels(state.musicVolume));
    state._audioMixer->SetDecibels(AudioManager::SoundParameter, Decibels(state.soundVolume));
}

void StoreVolume(std::string_view key, float volume) {
    ProgressManager::SetFloat(key, volume);
    ProgressManager::Save();
    ApplyVolumes();
}

/// The asset to play, or null after an error log.
const BaseAudio* FindSound(std::string_view category, std::string_view name) {
    try {
        if (Slot<State>()._isInitialized)
            return &AudioManager::GetAudio(category, name);
        Log::Error("Tarvex", "You need init AudioManager before use");
    } catch (const std::exception& error) {
        Log::Error("AudioSource", FullText(error));
    }
    return nullptr;
}

Task<> DestroyAfter(Ref<SceneObject> object, float seconds) {
    co_await Delay(seconds);
    object->Destroy();
}

Tween Fade(AudioSource* source, float to, float seconds) {
    return Tweens::To(
        *source, "volume", [source] { return source->volume; },
        [source](float volume) { source->volume = volume; }, to, seconds);
}

} // namespace

Task<> AudioManager::Init() {
    auto& state = Slot<State>();
    state.soundVolume = StoredVolume(SoundVolumeKey);
    state.musicVolume = StoredVolume(MusicVolumeKey);
    state.AllSongs = Slot<AudioResources>().assets;
    // The old pointers may be stale after the assignment above. New ones are taken only from the
    // filled vector.
    state.AllSongsByCategory.clear();
    for (const BaseAudio& audio : state.AllSongs)
        state.AllSongsByCategory[audio.Category].push_back(&audio);
    state._isInitialized = true;
    co_return;
}

void AudioManager::SetAudioSource(Ref<AudioSource> soundAudioSource, Ref<AudioSource> musicAudioSource,
                                  Ref<AudioMixer> audioMixer) {
    auto& state = Slot<State>();
    state._soundAudioSource = std::move(soundAudioSource);
    state._musicAudioSource = std::move(musicAudioSource);
    state._audioMixer = std::move(audioMixer);
    ApplyVolumes();
}

const BaseAudio& AudioManager::GetAudio(std::string_view category, std::string_view name) {
    if (category.empty() && name.empty())
        throw InvalidOperationError("Category and Name is null");
    const auto& state = Slot<State>();
    // A known category wins over the name and gives a random member. Its group is never empty, as
    // groups are made only when an audio is added.
    if (const auto group = state.AllSongsByCategory.find(category);
        !category.empty() && group != state.AllSongsByCategory.end())
        return *group->second[Random::Index(group->second.size())];
    // Also reached with an unknown category, so the name serves as a fallback. Only the first
    // audio of that name is considered, and without a clip it counts as not found.
    if (const auto named = std::ranges::find(state.AllSongs, name, &BaseAudio::Name);
        !name.empty() && named != state.AllSongs.end() && named->Clip)
        return *named;
    throw InvalidOperationError(fmt::format("Audio ({},{}) was not found", category, name));
}

void AudioManager::PlaySound(std::string_view category, std::string_view name, bool stopOther, float volume) {
    if (const BaseAudio* audio = FindSound(category, name))
        PlaySound(audio->Clip, stopOther, audio->Volume * volume);
}

void AudioManager::PlaySound(const AudioClip& clip, bool stopOther, float volume) {
    const auto& shared = Slot<State>()._soundAudioSource;
    if (!shared)
        return;
    if (stopOther)
        shared->Stop();
    shared->PlayOneShot(clip, volume);
}

void AudioManager::PlaySoundAtPoint(const Ref<SceneObject>& parentTransform, std::string_view category,
                                    std::string_view name, bool stopOther, float volume, float maxRadius) {
    if (const BaseAudio* audio = FindSound(category, name))
        PlaySoundAtPoint(audio->Clip, parentTransform, stopOther, audio->Volume * volume, maxRadius);
}

void AudioManager::PlaySoundAtPoint(const AudioClip& clip, const Ref<SceneObject>& parentTransform,
                                    bool stopOther, float volume, float maxRadius) {
    const auto& shared = Slot<State>()._soundAudioSource;
    if (!parentTransform || !shared)
        return;
    auto& source = parentTransform->AddChild("TempAudio").Add<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    // Routes the temporary source through the same mixer group as the shared one.
    source.outputGroup = shared->outputGroup;
    source.isPlaced = true;
    source.maxDistance = maxRadius;
    source.spread = 360;
    // Stops the shared source only; other temporary sources play on.
    if (stopOther)
        shared->Stop();
    source.Play();
    // Removes the child once the clip's length has passed, so that finished sounds do not pile up
    // under the parent.
    source.Run(DestroyAfter(source.GetObject(), clip.Length()));
}

void AudioManager::PlayButtonClick() {
    PlaySound("ButtonClick");
}

void AudioManager::PlayMusic(std::string_view category, std::string_view name) {
    if (!Slot<State>()._isInitialized)
        return;
    // Unlike in PlaySound, a failed lookup is not caught here, and the exception reaches the
    // caller.
    const BaseAudio& audio = GetAudio(category, name);
    PlayMusic(audio.Clip, audio.Volume);
}

void AudioManager::PlayMusic(const AudioClip& clip, float volume) {
    AudioSource* source = Slot<State>()._musicAudioSource.Get();
    if (!Slot<State>()._isInitialized || !source)
        return;
    // The clip is swapped only when the fade-out completes: 2 seconds down, then 2 up. Without a
    // current clip the first fade takes no time. The lambda copies the clip and volume, since the
    // reference may not last that long.
    Fade(source, 0, source->clip ? MusicFadeSeconds : 0).OnComplete(source, [=] {
        source->clip = clip;
        source->loop = true;
        source->Play();
        Fade(source, volume, MusicFadeSeconds);
    });
}

float AudioManager::MusicVolume() {
    return Slot<State>().musicVolume;
}

float AudioManager::SoundVolume() {
    return Slot<State>().soundVolume;
}

void AudioManager::SetMusicVolume(float volume) {
    // The assignment runs before the call, which matters because ApplyVolumes reads the volume
    // from the state.
    StoreVolume(MusicVolumeKey, Slot<State>().musicVolume = volume);
}

void AudioManager::SetSoundsVolume(float volume) {
    // The floor of 0.001 is -60 decibels, so sounds do not reach the silence value, as music does
    // at 0.
    StoreVolume(SoundVolumeKey, Slot<State>().soundVolume = std::max(volume, 0.001f));
}

} // namespace TarvexSdk::Audio
