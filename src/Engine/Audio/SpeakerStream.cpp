#include "Engine/Audio/SpeakerStream.h"

#include "Engine/Audio/PlainMixing.h"
#include "Engine/Audio/Samples.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <vector>

namespace Engine {
namespace {

/// Each stretch is 10 ms; four of them queued keep the sound going while this thread waits its turn, and add
/// 40 ms.
constexpr int StretchFrames = SampleRate / 100;
constexpr int QueuedStretches = 4;

/// On a machine without a sound card, the drivers that are tried write a screenful to standard error.
ALCdevice* OpenDefaultQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

} // namespace

struct SpeakerStream::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Output() {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

std::unique_ptr<SpeakerStream> SpeakerStream::Open(Fill fill) {
    auto output = std::make_unique<Output>();
    output->device = OpenDefaultQuietly();
    if (!output->device)
        return nullptr;
    // What comes in is mixed and limited already: it goes out as it is, at its own rate.
    const std::vector<ALCint> attributes = PlainMixing({ALC_FREQUENCY, SampleRate});
    output->context = alcCreateContext(output->device, attributes.data());
    if (!output->context)
        return nullptr;
    return std::unique_ptr<SpeakerStream>(new SpeakerStream(std::move(output), std::move(fill)));
}

SpeakerStream::SpeakerStream(std::unique_ptr<Output> output, Fill fill)
    : _output(std::move(output)), _fill(std::move(fill)), _thread([this] { Run(); }) {}

SpeakerStream::~SpeakerStream() {
    _isEnding = true;
    _thread.join();
}

void SpeakerStream::SetPaused(bool paused) {
    _isPaused = paused;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_output->device);
}

void SpeakerStream::Run() {
    // The rest of the game speaks to the mixing context; this thread alone speaks to the loudspeakers'.
    alcSetThreadContext(_output->context);
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    std::array<ALuint, QueuedStretches> buffers{};
    alGenBuffers(QueuedStretches, buffers.data());
    std::vector<float> stretch(2 * StretchFrames);
    const auto queue = [&](ALuint buffer) {
        _fill(stretch);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stretch.data(),
                     ALsizei(stretch.size() * sizeof(float)), SampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    };
    for (const ALuint buffer : buffers)
        queue(buffer);
    auto nextUnheard = std::chrono::steady_clock::now();
    while (!_isEnding) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (_isPaused)
            continue;
        // Once the loudspeakers are gone, the mix still goes on at its own pace, unheard, so that sounds end
        // when they should; the source would only stop and take every stretch at once.
        ALCint isConnected = ALC_TRUE;
        alcGetIntegerv(_output->device, ALC_CONNECTED, 1, &isConnected);
        if (!isConnected) {
            for (const auto now = std::chrono::steady_clock::now(); nextUnheard <= now;
                 nextUnheard += std::chrono::milliseconds(1000 * StretchFrames / SampleRate))
                _fill(stretch);
            continue;
        }
        nextUnheard = std::chrono::steady_clock::now();
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queue(buffer);
        }
        // After a stall the source has run dry and stopped; it goes on from what is queued now.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            alSourcePlay(source);
    }
    alDeleteSources(1, &source);
    alDeleteBuffers(QueuedStretches, buffers.data());
    alcSetThreadContext(nullptr);
}

} // namespace Engine
