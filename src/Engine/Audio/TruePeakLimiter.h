#pragma once

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// Keeps two channels of sound under a ceiling, also between the samples: a converter draws a smooth curve
/// through them, which can rise above every sample of a loud, bright mix. It looks a little ahead, so that
/// the gain is already down when a peak arrives, and lets the gain back up slowly afterwards. What comes out
/// is `Delay` frames late.
class TruePeakLimiter {
public:
    /// How many points it looks at between two samples, the samples included.
    static constexpr int Oversampling = 4;
    /// Samples on either side of a point that its estimate takes in.
    static constexpr int Reach = 8;
    /// Frames over which the gain comes down before a peak.
    static constexpr int Attack = 66;
    static constexpr int Delay = Reach + Attack - 1;

    /// The ceiling is a level of full scale: 0.5 is -6 dB.
    explicit TruePeakLimiter(float ceiling);

    /// Limits interleaved left and right values in place.
    void Process(std::span<float> frames);

private:
    using Frame = std::array<float, 2>;

    /// The frame that came in the given number of frames ago.
    const Frame& Back(int frames) const;
    /// The highest level of both channels from the sample `Reach` frames ago up to the one after it.
    float PeakOfLatestInterval() const;
    /// The gain for the frame that goes out now, given what the latest sample needs.
    float NextGain(float required);

    /// The frames kept, twice over, so that the latest are always in a row without wrapping.
    static constexpr std::size_t HistoryLength = Delay + Reach + 1;

    float _ceiling;
    float _releaseStep;
    std::vector<Frame> _history;
    std::size_t _newest = 0;
    float _lastRequired = 1;
    /// What each of the latest `Attack` samples needs, and the gains after the release, whose mean is
    /// applied.
    std::vector<float> _required;
    std::vector<float> _released;
    std::size_t _window = 0;
    float _lastReleased = 1;
    double _releasedSum = Attack;
};

} // namespace Engine
