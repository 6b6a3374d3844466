/*
 * Starts and stops voices in AudioSystem for one source, and tracks by frame time when they end.
 * Each start is also announced through one event shared by all sources.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Slot.h"

namespace Engine {

void AudioSource::Play() {
    // The remainder wraps the count: three variants play as 0, 1, 2, 0. The turn moves on even if
    // the source is disabled.
    if (!variants.empty())
        clip = variants[_nextVariant++ % variants.size()];
    if (!clip || !IsActiveAndEnabled())
        return;
    _clipEndTime = loop ? INFINITY : Clock::Time() + clip.Length();
    // This must come before Start, since it lets go of every voice of this source that is not a
    // one-shot, and would take the new one too.
    Slot<AudioSystem>().StopClipOf(*this);
    Slot<AudioSystem>().Start({.source = this, .clip = clip, .loop = loop});
    Started().Raise(*this, clip, volume);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!sound || !IsActiveAndEnabled())
        return;
    _oneShotsEndTime = std::max(_oneShotsEndTime, Clock::Time() + sound.Length());
    Slot<AudioSystem>().Start({.source = this, .clip = sound, .volumeScale = volumeScale, .isOneShot = true});
    Started().Raise(*this, sound, volume * volumeScale);
}

void AudioSource::Stop() {
    _clipEndTime = _oneShotsEndTime = 0;
    if (auto* system = FindSlot<AudioSystem>())
        system->StopAllOf(*this);
}

bool AudioSource::IsPlaying() const {
    return Clock::Time() < std::max(_clipEndTime, _oneShotsEndTime);
}

Event<AudioSource&, const AudioClip&, float>& AudioSource::Started() {
    struct State {
        Event<AudioSource&, const AudioClip&, float> started;
    };
    return Slot<State>().started;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

} // namespace Engine
