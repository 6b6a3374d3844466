/*
 * Measures the peak and the loudest stretch of a sound, taking all channels together.
 */
#include "Engine/Audio/Samples.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Samples::Peak() const {
    float peak = 0;
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

float Samples::Loudness() const {
    const std::size_t window = SampleRate / 20 * std::size_t(channels);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        energy += values[i] * values[i];
        if (i >= window)
            energy -= values[i - window] * values[i - window];
        most = std::max(most, energy);
    }
    // The divisor stays the full window, 4410 values in stereo, so a shorter sound counts as if
    // silence filled the rest.
    return float(std::sqrt(most / double(window)));
}

} // namespace Engine
