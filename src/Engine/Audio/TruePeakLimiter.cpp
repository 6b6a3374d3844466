#include "Engine/Audio/TruePeakLimiter.h"

#include "Engine/Audio/Samples.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int Taps = 2 * TruePeakLimiter::Reach;
/// After a peak the gain goes most of the way back up in this time, slowly enough not to be heard pumping.
constexpr float ReleaseSeconds = 0.08f;

using Phases = std::array<std::array<float, Taps>, TruePeakLimiter::Oversampling>;

/// For each point between two samples, the weights of the samples around it: a windowed sinc, whose weights
/// add up to one so that a steady level stays where it is.
Phases MakePhases() {
    Phases phases{};
    for (int phase = 1; phase < TruePeakLimiter::Oversampling; ++phase) {
        float sum = 0;
        for (int tap = 0; tap < Taps; ++tap) {
            const double t = tap - TruePeakLimiter::Reach + 1 - double(phase) / TruePeakLimiter::Oversampling;
            const double sinc = t == 0 ? 1 : std::sin(M_PI * t) / (M_PI * t);
            const double window = 0.5 * (1 + std::cos(M_PI * t / TruePeakLimiter::Reach));
            sum += phases[phase][tap] = float(sinc * window);
        }
        for (float& weight : phases[phase])
            weight /= sum;
    }
    return phases;
}

const Phases WeightsOfPhases = MakePhases();

} // namespace

TruePeakLimiter::TruePeakLimiter(float ceiling)
    : _ceiling(ceiling), _releaseStep(1 - std::exp(-1 / (ReleaseSeconds * SampleRate))),
      _history(2 * HistoryLength), _required(Attack, 1), _released(Attack, 1) {}

void TruePeakLimiter::Process(std::span<float> frames) {
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        _newest = (_newest + 1) % HistoryLength;
        _history[_newest] = _history[_newest + HistoryLength] = {frames[i], frames[i + 1]};
        const float peak = PeakOfLatestInterval();
        const float gain = NextGain(peak > _ceiling ? _ceiling / peak : 1);
        const Frame& out = Back(Delay);
        frames[i] = out[0] * gain;
        frames[i + 1] = out[1] * gain;
    }
}

const TruePeakLimiter::Frame& TruePeakLimiter::Back(int frames) const {
    return _history[_newest + HistoryLength - std::size_t(frames)];
}

float TruePeakLimiter::PeakOfLatestInterval() const {
    float peak = 0;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        peak = std::max({peak, std::abs(Back(Reach)[channel]), std::abs(Back(Reach - 1)[channel])});
        for (int phase = 1; phase < Oversampling; ++phase) {
            float value = 0;
            for (int tap = 0; tap < Taps; ++tap)
                value += WeightsOfPhases[phase][tap] * Back(Taps - 1 - tap)[channel];
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

float TruePeakLimiter::NextGain(float required) {
    // A sample lies at the end of one interval and at the start of the next, and needs what both need.
    const float sample = std::min(required, _lastRequired);
    _lastRequired = required;
    _window = (_window + 1) % Attack;
    _required[_window] = sample;
    // The least of what the coming samples need, let back up slowly, never above that least.
    const float least = *std::ranges::min_element(_required);
    _lastReleased = std::min(least, _lastReleased + (1 - _lastReleased) * _releaseStep);
    _releasedSum += _lastReleased - _released[_window];
    _released[_window] = _lastReleased;
    // The mean of the last `Attack` of those is a smooth gain. Each of them is at most what the sample going
    // out needs, since that sample was among the coming ones for each, so the mean is too.
    return float(_releasedSum / Attack);
}

} // namespace Engine
