/*
 * Plays sources through the mixer and measures what comes out: level, side, distance, pauses and
 * clicks. Most tests loop the drone set up by the fixture and compare peaks or the largest step
 * between samples. The last two look at when a clip is rendered, which must neither hold up a
 * frame nor happen without a device.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Support/MixTest.h"

namespace Engine {
namespace {

/// Starts at the top of its wave, where a sudden start clicks most.
AudioClip Drone() {
    return {"Drone", 1, [](float) {
                Samples samples;
                // 100 whole waves fit the second, so the clip loops without a jump of its own.
                for (int i = 0; i < SampleRate; ++i)
                    samples.values.push_back(0.5f * std::cos(2 * Pi * 100 * float(i) / SampleRate));
                return samples;
            }};
}

class AudioSourceTest : public MixTest {
protected:
    AudioSourceTest() {
        source.clip = Drone();
        source.loop = true;
    }

    // Skips 0.2 s so that fades after a change do not count in the measurement.
    Samples Settled() {
        Listen(0.2);
        return Listen(0.1);
    }

    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioSourceTest, VolumeMuteAndTheMixerSetTheLevel) {
    source.Play();
    const float full = Settled().Peak();
    EXPECT_GT(full, 0.2f);

    auto& mixer = Spawn<AudioMixer>();
    mixer.defaultGroup = "Effects";
    mixer.SetDecibels("Effects", -20);
    mixer.SetDecibels("Music", AudioMixer::Silence);
    source.volume = 0.5f;
    // -20 dB is a tenth, and the volume halves it: 0.1 * 0.5 = 0.05.
    EXPECT_NEAR(Settled().Peak() / full, 0.05f, 0.002f);
    source.outputGroup = "Music";
    EXPECT_EQ(Settled().Peak(), 0);
    // A group without a level of its own plays in full, so the volume of 0.5 is all that remains.
    source.outputGroup = "Unset";
    source.mute = true;
    EXPECT_EQ(Settled().Peak(), 0);
    source.mute = false;
    EXPECT_NEAR(Settled().Peak() / full, 0.5f, 0.01f);
}

TEST_F(AudioSourceTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    auto& listener = Spawn<AudioListener>();
    source.isPlaced = true;
    source.Play();
    const float near = Settled().Peak();
    source.GetObject().SetPosition({8, 0, 0});
    const Samples aside = Settled();
    EXPECT_LT(aside.Peak(), near * 0.9f);
    EXPECT_GT(Side(aside, 1).Peak(), Side(aside, 0).Peak() * 1.5f);

    // Turning the view by 180 degrees swaps the sides, though the source has not moved.
    listener.view = Spawn().SetEuler({50, 180, 0});
    const Samples turned = Settled();
    EXPECT_GT(Side(turned, 0).Peak(), Side(turned, 1).Peak() * 1.5f);
    source.GetObject().SetPosition({0, 0, 20});
    EXPECT_EQ(Settled().Peak(), 0);
}

TEST_F(AudioSourceTest, ALoopStartsRepeatsAndEndsWithoutAClickHoweverItIsEnded) {
    // Destroying comes last, because the other endings leave a source that can be played again.
    const std::function<void()> endings[] = {[&] { source.Stop(); },
                                             [&] { source.GetObject().SetActive(false); },
                                             [&] { source.GetObject().Destroy(); }};
    for (const auto& end : endings) {
        source.GetObject().SetActive(true);
        source.Play();
        Samples heard = Listen(1.5);
        // The clip lasts 1 s, so sound at 1.5 s proves that it repeats.
        EXPECT_GT(std::abs(*std::max_element(heard.values.end() - 1000, heard.values.end())), 0.2f);
        end();
        // Joined to what came before, so that a step at the very moment of ending is measured too.
        std::ranges::copy(Listen(0.2).values, std::back_inserter(heard.values));
        EXPECT_LT(LargestStep(heard), 0.02f);
        EXPECT_EQ(Listen(0.1).Peak(), 0);
    }
}

TEST_F(AudioSourceTest, APauseHoldsTheSoundWhereItIs) {
    source.PlayOneShot(Drone());
    Listen(0.5);
    Runtime::Pause();
    Listen(0.1);
    EXPECT_EQ(Listen(2).Peak(), 0);
    Runtime::Resume();
    EXPECT_GT(Settled().Peak(), 0.2f);
    EXPECT_TRUE(source.IsPlaying());
    // Of the 1 s clip, 0.5 s ran before the pause and 0.3 s in Settled(). Another 0.3 s takes it
    // past its end, which it would have reached long ago had the pause not held it.
    Listen(0.3);
    EXPECT_EQ(Listen(0.1).Peak(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, APauseBeginsAndEndsWithoutAClick) {
    source.Play();
    Samples heard = Listen(0.5);
    for (const auto change : {Runtime::Pause, Runtime::Resume}) {
        change();
        std::ranges::copy(Listen(0.5).values, std::back_inserter(heard.values));
    }
    EXPECT_LT(LargestStep(heard), 0.02f);
}

TEST_F(AudioSourceTest, AFrameDoesNotWaitForAClipThatIsStillBeingMade) {
    std::promise<void> gate;
    // The renderer blocks until the gate opens. If a frame waited for it, the five frames below
    // would never end.
    source.clip = {"Slow", 1, [opened = gate.get_future().share()](float) {
                       opened.wait();
                       return Drone().Render();
                   }};
    source.Play();
    Frame(5);
    gate.set_value();
    EXPECT_GT(Settled().Peak(), 0.2f);
}

TEST_F(AudioSourceTest, WithoutADeviceNothingIsSynthesised) {
    Restart();
    bool isMade = false;
    auto& silent = Spawn<AudioSource>();
    silent.PlayOneShot({"Costly", 1, [&](float) {
                            isMade = true;
                            return Samples();
                        }});
    Frame(2);
    EXPECT_TRUE(silent.IsPlaying());
    // Ends the runtime before the flag is read, so that a rendering during shutdown would be
    // noticed as well.
    runtime.reset();
    EXPECT_FALSE(isMade);
}

} // namespace
} // namespace Engine
