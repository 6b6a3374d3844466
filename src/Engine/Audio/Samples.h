#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Every sound is made and mixed at this many frames a second.
inline constexpr int SampleRate = 44100;

/// Sound as numbers in -1..1. A frame holds one value for each channel, left first.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    std::size_t FrameCount() const { return values.size() / std::size_t(channels); }
    float Seconds() const { return float(FrameCount()) / SampleRate; }

    /// The largest size of any value.
    float Peak() const;
    /// The root mean square of the loudest twentieth of a second: near to how loud it is heard.
    float Loudness() const;
};

} // namespace Engine
