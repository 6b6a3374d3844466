#pragma once

#include "Engine/Audio/AudioSystem.h"
#include "Support/EngineTest.h"

/// An engine whose sound is mixed into memory.
class MixTest : public EngineTest {
protected:
    MixTest() { Slot<AudioSystem>().Connect(SoundDevice::OpenLoopback()); }

    /// Runs frames, and gives what the two loudspeakers would play meanwhile.
    Samples Listen(double seconds) {
        SoundDevice& device = *Slot<AudioSystem>().Device();
        Samples heard{.channels = 2};
        for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
            Frame();
            device.FinishPreparing();
            std::ranges::copy(device.Capture(float(frameSeconds)).values, std::back_inserter(heard.values));
        }
        return heard;
    }

    static Samples Side(const Samples& sound, std::size_t channel) {
        Samples side;
        for (std::size_t i = channel; i < sound.values.size(); i += 2)
            side.values.push_back(sound.values[i]);
        return side;
    }

    /// The largest jump from one sample of the left side to the next.
    static float LargestStep(const Samples& sound) {
        float largest = 0;
        for (std::size_t i = 2; i < sound.values.size(); i += 2)
            largest = std::max(largest, std::abs(sound.values[i] - sound.values[i - 2]));
        return largest;
    }
};
