/*
 * Renders the game's clips and measures the samples directly, without a mixer or a device. Effects
 * must start and end in silence and differ from one another, while loops must join end to start
 * unheard and keep sounding throughout. Both kinds share the same limits on length, peak, loudness
 * and bends.
 */
#include "Content/Sounds/Clips.h"

#include <gtest/gtest.h>

#include <set>

namespace Content::Sounds::Clips {
namespace {

using Engine::SampleRate;
using Engine::Samples;

/// How sharply the first channel bends at a frame. A click is a bend far sharper than those around it.
float BendAt(const Samples& sound, std::size_t frame) {
    // Frames wrap round, so the last one is followed by the first, as in a loop. Adding count
    // before taking 1 keeps frame 0 from going below zero. A straight run of 0.1, 0.2, 0.3 gives
    // 0, a spike of 0, 0.5, 0 gives 1.
    const std::size_t count = sound.FrameCount();
    const auto at = [&](std::size_t index) {
        return sound.values[index % count * std::size_t(sound.channels)];
    };
    return std::abs(at(frame + count - 1) - 2 * at(frame) + at(frame + 1));
}

float SharpestBend(const Samples& sound, std::size_t from, std::size_t count) {
    float sharpest = 0;
    for (std::size_t frame = from; frame < from + count; ++frame)
        sharpest = std::max(sharpest, BendAt(sound, frame));
    return sharpest;
}

void ExpectSoundAtEvenLevel(const AudioClip& clip, const Samples& sound) {
    EXPECT_NEAR(sound.Seconds(), clip.Length(), 0.001f);
    EXPECT_LT(sound.Peak(), 0.75f);
    EXPECT_NEAR(sound.Loudness(), 0.18f, 0.04f);
    EXPECT_LT(SharpestBend(sound, 0, sound.FrameCount()), 0.12f);
}

TEST(ClipsTest, EffectsAreEvenSoftAndDistinctAndBeginAndEndInSilence) {
    std::set<std::string> names;
    // Whole renderings are compared, so two names for the same sound fail.
    std::set<std::vector<float>> sounds;
    for (const Variants& variants : {PaymentRuns(), PurchaseFanfares(), CarHorns(), BanknoteRustles(),
                                     TillRings(), Clicks(), ItemPops(), Refusals(), AchievementChimes()}) {
        EXPECT_GE(variants.size(), 2u);
        for (const AudioClip& clip : variants) {
            SCOPED_TRACE(clip.Name());
            const Samples sound = clip.Render();
            ExpectSoundAtEvenLevel(clip, sound);
            EXPECT_NEAR(sound.values.front(), 0, 0.001f);
            EXPECT_NEAR(sound.values.back(), 0, 0.001f);
            EXPECT_TRUE(names.emplace(clip.Name()).second);
            EXPECT_TRUE(sounds.insert(sound.values).second);
        }
    }
}

TEST(ClipsTest, LoopsHaveNoSeamAndNeverFallSilent) {
    for (const AudioClip& clip :
         {FuelFlow(), KartIdling(), KartRunning(), CountryRoadMusic(), DesertDinerMusic()}) {
        SCOPED_TRACE(clip.Name());
        const Samples sound = clip.Render();
        ExpectSoundAtEvenLevel(clip, sound);
        const std::size_t last = sound.FrameCount() - 1;
        // The 100 bends on either side of the seam set the measure, and the two that span it, at
        // the last frame and at frame 0, are kept out.
        const float nearby = std::max(SharpestBend(sound, last - 100, 100), SharpestBend(sound, 1, 100));
        EXPECT_LE(SharpestBend(sound, last, 2), nearby * 1.5f + 1e-4f);

        // Half a second over all channels. A shorter rest at the end is not measured.
        const auto stretch = std::size_t(SampleRate / 2 * sound.channels);
        for (auto from = sound.values.begin(); std::size_t(sound.values.end() - from) >= stretch;
             from += stretch)
            EXPECT_GT((Samples{sound.channels, {from, from + stretch}}).Loudness(), 0.02f);
    }
    EXPECT_GE(CountryRoadMusic().Length(), 30);
    EXPECT_GE(DesertDinerMusic().Length(), 30);
}

} // namespace
} // namespace Content::Sounds::Clips
