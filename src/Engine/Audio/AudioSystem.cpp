#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"

namespace Engine {
namespace {

/// A sound that is cut off clicks. The device glides to a new gain, so a voice gets time to reach 0
/// before it is released or held. A pause counts frames, since no time passes in a minimised game.
constexpr float GlideSeconds = 0.1f;
constexpr int GlideFrames = 8;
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
    if (_device)
        _device->SetMasterGain(mixer ? mixer->MasterGain() : 1);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        const bool goesOn = voice->channel ? Continue(*voice) : Begin(*voice);
        voice = goesOn ? voice + 1 : _voices.erase(voice);
    }
}

void AudioSystem::OnPause(bool paused) {
    _pausedFrames = 0;
    // The first frame after the pause gives each voice its gain back.
    for (const Voice& voice : _voices)
        if (voice.channel)
            _device->SetMix(*voice.channel, {0, voice.mix.pan});
    if (_device && !paused)
        _device->SetPaused(false);
}

void AudioSystem::PausedFrame(float) {
    if (_device && _pausedFrames < GlideFrames && ++_pausedFrames == GlideFrames)
        _device->SetPaused(true);
}

bool AudioSystem::Begin(Voice& voice) {
    if (!voice.source)
        return false;
    if (!_device->Prepare(voice.clip))
        return true;
    FollowSource(voice);
    // A loop begins in the middle of a wave, so it glides in from silence.
    voice.channel = _device->Start(voice.clip, voice.loop, voice.loop ? SoundDevice::Mix{0} : voice.mix);
    // When every channel is busy one more short sound is not missed, but a loop waits for its turn.
    return voice.channel || voice.loop;
}

bool AudioSystem::Continue(Voice& voice) {
    if (voice.source)
        FollowSource(voice);
    else
        voice.secondsStopped += Clock::Delta();
    if (_device->HasEnded(*voice.channel) || voice.secondsStopped >= voice.fadeOutSeconds + GlideSeconds) {
        _device->Release(*voice.channel);
        return false;
    }
    const float left = voice.source ? 1 : Clamp01(1 - voice.secondsStopped / voice.fadeOutSeconds);
    _device->SetMix(*voice.channel, {voice.mix.gain * left * left, voice.mix.pan});
    return true;
}

void AudioSystem::FollowSource(Voice& voice) const {
    const AudioSource& source = *voice.source;
    voice.mix = source.isPlaced && listener ? Place(source, *listener) : SoundDevice::Mix{};
    voice.mix.gain *= source.mute ? 0 : source.volume * voice.volumeScale;
    voice.mix.gain *= mixer ? mixer->GainOf(source.outputGroup) : 1;
    voice.fadeOutSeconds = source.fadeOutSeconds;
}

} // namespace Engine
