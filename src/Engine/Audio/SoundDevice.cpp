#include "Engine/Audio/SoundDevice.h"

#include "Engine/Audio/PlainMixing.h"
#include "Engine/Audio/SpeakerStream.h"
#include "Engine/Audio/TruePeakLimiter.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t MaxChannels = 48;
/// The mix stays this far below full scale, also between its samples: a little under the -1 dB that games
/// for phones are mastered to, since meters estimate the curve between samples a little differently.
constexpr float CeilingDecibels = -1.5f;

ALuint MakeBuffer(const AudioClip& clip) {
    const Samples samples = clip.Render();
    std::vector<ALshort> packed(samples.values.size());
    std::ranges::transform(samples.values, packed.begin(),
                           [](float value) { return ALshort(std::clamp(value, -1.f, 1.f) * 32767); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, packed.data(),
                 ALsizei(packed.size() * sizeof(ALshort)), SampleRate);
    return buffer;
}

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

struct SoundDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    TruePeakLimiter limiter{std::pow(10.f, CeilingDecibels / 20)};
    /// Takes the mix to the loudspeakers; none for a device in memory.
    std::unique_ptr<SpeakerStream> speakers;

    /// Everything is mixed into memory, in two channels, and limited there, so that the loudspeakers play
    /// what a loopback device gives.
    static std::unique_ptr<Context> Open() {
        ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!device)
            return nullptr;
        const std::vector<ALCint> attributes =
            PlainMixing({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                         ALC_FREQUENCY, SampleRate});
        auto opened = std::make_unique<Context>();
        opened->device = device;
        opened->context = alcCreateContext(device, attributes.data());
        if (!opened->context || !alcMakeContextCurrent(opened->context))
            return nullptr;
        alDistanceModel(AL_NONE);
        return opened;
    }

    void Mix(std::span<float> frames) {
        alcRenderSamplesSOFT(device, frames.data(), ALCsizei(frames.size() / 2));
        limiter.Process(frames);
    }

    ~Context() {
        // The loudspeakers' thread mixes until it is stopped.
        speakers.reset();
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    auto context = Context::Open();
    if (context)
        context->speakers =
            SpeakerStream::Open([mixing = context.get()](std::span<float> frames) { mixing->Mix(frames); });
    return std::unique_ptr<SoundDevice>(context && context->speakers ? new SoundDevice(std::move(context))
                                                                     : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    auto context = Context::Open();
    return std::unique_ptr<SoundDevice>(context ? new SoundDevice(std::move(context)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context) : _context(std::move(context)) {}

SoundDevice::~SoundDevice() {
    alDeleteSources(ALsizei(_channels.size()), _channels.data());
    for (const auto& [name, buffer] : _buffers)
        alDeleteBuffers(1, &buffer.get());
}

bool SoundDevice::Prepare(const AudioClip& clip) {
    auto found = _buffers.find(clip.Name());
    if (found == _buffers.end())
        found = _buffers.emplace(clip.Name(), std::async(std::launch::async, MakeBuffer, clip)).first;
    return found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SoundDevice::FinishPreparing() {
    for (const auto& [name, buffer] : _buffers)
        buffer.wait();
}

std::optional<SoundDevice::Channel> SoundDevice::Start(const AudioClip& clip, bool loop, Mix mix) {
    ALuint source = 0;
    if (_channels.size() < MaxChannels)
        alGenSources(1, &source);
    if (source == 0)
        return std::nullopt;
    _channels.push_back(source);
    alSourcei(source, AL_BUFFER, ALint(_buffers.find(clip.Name())->second.get()));
    alSourcei(source, AL_LOOPING, loop);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    SetMix(source, mix);
    alSourcePlay(source);
    return source;
}

void SoundDevice::SetMix(Channel channel, Mix mix) {
    // A pair of loudspeakers stands 30 degrees to either side.
    const float sideways = std::clamp(mix.pan, -1.f, 1.f) * 0.5f;
    alSourcef(channel, AL_GAIN, std::clamp(mix.gain, 0.f, 1.f));
    alSource3f(channel, AL_POSITION, sideways, 0, -std::sqrt(1 - sideways * sideways));
}

void SoundDevice::SetMasterGain(float gain) {
    if (gain != _masterGain)
        alListenerf(AL_GAIN, _masterGain = std::max(gain, 0.f));
}

bool SoundDevice::HasEnded(Channel channel) const {
    return StateOf(channel) == AL_STOPPED;
}

void SoundDevice::Release(Channel channel) {
    alDeleteSources(1, &channel);
    std::erase(_channels, channel);
}

void SoundDevice::SetPaused(bool paused) {
    for (const Channel channel : _channels) {
        if (paused)
            alSourcePause(channel);
        else if (StateOf(channel) == AL_PAUSED)
            alSourcePlay(channel);
    }
    // Mixing silence would be nearly all that a minimised game does.
    if (_context->speakers)
        _context->speakers->SetPaused(paused);
    else
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_context->device);
}

Samples SoundDevice::Capture(float seconds) {
    // The loudspeakers' thread mixes a device that has them; only one in memory is mixed on demand.
    if (_context->speakers)
        return {2, {}};
    const auto frames = std::size_t(std::lround(seconds * SampleRate));
    Samples mixed{2, std::vector<float>(frames * 2)};
    _context->Mix(mixed.values);
    return mixed;
}

} // namespace Engine
