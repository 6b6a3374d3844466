#include "Engine/Audio/TruePeakLimiter.h"

#include "Engine/Audio/SoundDevice.h"
#include "Engine/Core/Math.h"

#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

const float Ceiling = std::pow(10.f, -1.5f / 20);

/// A tone at a quarter of the rate, a quarter of a wave away from its samples: every sample is at 0.71 of its
/// height, and the curve through them reaches the whole height between them.
Samples Between(float height, float seconds, float start = 0) {
    Samples tone{.channels = 2};
    for (int i = 0; i < int(seconds * SampleRate); ++i) {
        const float value = height * std::sin(Pi / 2 * float(i) + Pi / 4);
        tone.values.insert(tone.values.end(),
                           {start > 0 && float(i) < start * SampleRate ? 0 : value, value});
    }
    return tone;
}

/// The highest level between samples, in full scale, as a broadcaster's meter reads it.
float TruePeak(const Samples& sound) {
    ebur128_state* meter = ebur128_init(2, SampleRate, EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(meter, sound.values.data(), sound.FrameCount());
    double peak = 0;
    for (unsigned channel = 0; channel < 2; ++channel) {
        double value = 0;
        ebur128_true_peak(meter, channel, &value);
        peak = std::max(peak, value);
    }
    ebur128_destroy(&meter);
    return float(peak);
}

Samples Limited(Samples sound) {
    TruePeakLimiter limiter(Ceiling);
    limiter.Process(sound.values);
    return sound;
}

TEST(TruePeakLimiterTest, PeaksBetweenSamplesAreBroughtUnderTheCeilingFromTheirFirstWave) {
    // Samples at 0.85 of full scale and peaks at 1.2: a sample limiter would let all of it through.
    const Samples loud = Between(1.2f, 0.5f, 0.1f);
    ASSERT_LT(loud.Peak(), Ceiling * 1.02f);
    ASSERT_GT(TruePeak(loud), 1.15f);
    EXPECT_LE(TruePeak(Limited(loud)), Ceiling * 1.01f);
}

TEST(TruePeakLimiterTest, SoundUnderTheCeilingComesOutLateButUnchanged) {
    for (const float height : {0.f, 0.3f, Ceiling * 0.95f}) {
        SCOPED_TRACE(height);
        const Samples quiet = Between(height, 0.2f);
        const Samples limited = Limited(quiet);
        for (std::size_t i = 2 * TruePeakLimiter::Delay; i < quiet.values.size(); ++i)
            ASSERT_NEAR(limited.values[i], quiet.values[i - 2 * TruePeakLimiter::Delay], 1e-5f) << i;
    }
}

TEST(TruePeakLimiterTest, TheGainComesBackAfterAPeak) {
    Samples sound = Between(2, 0.05f);
    const Samples after = Between(0.3f, 1);
    sound.values.insert(sound.values.end(), after.values.begin(), after.values.end());
    const Samples limited = Limited(sound);
    Samples end{.channels = 2};
    end.values.assign(limited.values.end() - SampleRate / 5, limited.values.end());
    EXPECT_NEAR(end.Peak(), after.Peak(), 0.003f);
}

TEST(TruePeakLimiterTest, ALoopbackMixStaysUnderTheCeilingBetweenItsSamples) {
    const auto device = SoundDevice::OpenLoopback();
    ASSERT_TRUE(device);
    const AudioClip tone("Tone between samples", 1, [](float) { return Between(1.2f, 1); });
    device->Prepare(tone);
    device->FinishPreparing();
    device->Start(tone, true, {});
    const Samples heard = device->Capture(0.5f);
    EXPECT_LE(TruePeak(heard), Ceiling * 1.01f);
    EXPECT_GT(TruePeak(heard), Ceiling * 0.9f);
}

} // namespace
} // namespace Engine
