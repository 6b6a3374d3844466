#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"

namespace Engine {
namespace {

/// A sound that is cut off clicks. The device glides to a new gain, so a stopped voice gets time to reach 0.
constexpr double FadeSeconds = 0.1;
/// A placed sound is at its full volume within this distance.
constexpr float NearDistance = 3;
/// A sound so far to one side comes from that side alone.
constexpr float StageHalfWidth = 10;

SoundDevice::Mix Place(const AudioSource& source, const AudioListener& listener) {
    const Vec3 offset = source.Position() - listener.Position();
    const float nearness =
        Clamp01((source.maxDistance - Length(offset)) / std::max(source.maxDistance - NearDistance, 0.01f));
    return {nearness * nearness,
            dot(offset, listener.RightEar()) / StageHalfWidth * (1 - source.spread / 360)};
}

} // namespace

void AudioSystem::Start(Voice voice) {
    if (_device)
        _voices.push_back(std::move(voice));
}

void AudioSystem::StopClipOf(const AudioSource& source) {
    for (Voice& voice : _voices)
        if (voice.source == &source && !voice.isOneShot)
            voice.source = nullptr;
}

void AudioSystem::StopAllOf(const AudioSource& source) {
    for (Voice& voice : _voices)
        if (voice.source == &source)
            voice.source = nullptr;
}

void AudioSystem::EndFrame() {
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        const bool goesOn = voice->channel ? Continue(*voice) : Begin(*voice);
        voice = goesOn ? voice + 1 : _voices.erase(voice);
    }
}

void AudioSystem::OnPause(bool paused) {
    if (_device)
        _device->SetPaused(paused);
}

bool AudioSystem::Begin(Voice& voice) {
    if (!voice.source)
        return false;
    if (!_device->Prepare(voice.clip))
        return true;
    // A loop begins in the middle of a wave, so it glides in from silence.
    voice.channel = _device->Start(voice.clip, voice.loop, voice.loop ? SoundDevice::Mix{0} : MixOf(voice));
    // When every channel is busy one more short sound is not missed, but a loop waits for its turn.
    return voice.channel || voice.loop;
}

bool AudioSystem::Continue(Voice& voice) {
    if (voice.source) {
        _device->SetMix(*voice.channel, MixOf(voice));
    } else if (!voice.releaseTime) {
        voice.releaseTime = Clock::Time() + FadeSeconds;
        _device->SetMix(*voice.channel, {0});
    }
    const bool isOver =
        _device->HasEnded(*voice.channel) || Clock::Time() >= voice.releaseTime.value_or(INFINITY);
    if (isOver)
        _device->Release(*voice.channel);
    return !isOver;
}

SoundDevice::Mix AudioSystem::MixOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    SoundDevice::Mix mix = source.isPlaced && listener ? Place(source, *listener) : SoundDevice::Mix{};
    mix.gain *= source.mute ? 0 : source.volume * voice.volumeScale;
    mix.gain *= mixer ? mixer->GainOf(source.outputGroup) : 1;
    return mix;
}

} // namespace Engine
