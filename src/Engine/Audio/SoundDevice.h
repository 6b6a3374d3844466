#pragma once

#include "Engine/Audio/AudioClip.h"

#include <future>
#include <map>
#include <optional>

namespace Engine {

/// Where mixed sound goes: the loudspeakers, or memory. It plays clips on a limited number of channels, and
/// keeps the mix below full scale, between its samples too, by lowering the gain for a moment where it would
/// rise above.
class SoundDevice {
public:
    using Channel = unsigned;

    /// How a channel sounds. `pan` runs from -1 (left) to 1 (right), and moves only clips of one channel.
    struct Mix {
        float gain = 1;
        float pan = 0;
    };

    /// Null on a machine that has none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device whose time passes only in `Capture`.
    static std::unique_ptr<SoundDevice> OpenLoopback();

    ~SoundDevice();

    /// Starts making the clip on another thread, unless that has happened. True once it can be played.
    bool Prepare(const AudioClip& clip);
    /// Blocks until every clip that was asked for has been made.
    void FinishPreparing();

    /// Plays a prepared clip. None when every channel is in use.
    std::optional<Channel> Start(const AudioClip& clip, bool loop, Mix mix);
    void SetMix(Channel channel, Mix mix);
    /// What the whole mix is multiplied by, before the limiter; it may be above 1.
    void SetMasterGain(float gain);
    bool HasEnded(Channel channel) const;
    /// Cuts the sound off and frees the channel.
    void Release(Channel channel);

    /// Holds every channel where it is, or lets them go on.
    void SetPaused(bool paused);
    /// Mixes the next stretch of a loopback device, in two channels; nothing for one with loudspeakers.
    Samples Capture(float seconds);

private:
    struct Context;

    explicit SoundDevice(std::unique_ptr<Context> context);

    std::unique_ptr<Context> _context;
    std::map<std::string, std::shared_future<unsigned>, std::less<>> _buffers;
    std::vector<Channel> _channels;
    float _masterGain = 1;
};

} // namespace Engine
