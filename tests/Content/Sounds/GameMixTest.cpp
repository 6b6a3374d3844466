/*
 * Listens to the whole mix as the game sets it up, with its audio manager, sources and clips
 * together. One test follows the music across its loop point, the other piles up the effects to
 * see that the limiter holds and the sliders work.
 */
#include "Content/Scenes/SdkControllers.h"
#include "Content/Sounds/Clips.h"
#include "Content/Sounds/Sources.h"
#include "Support/MixTest.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace Content::Sounds {
namespace {

using TarvexSdk::Audio::AudioManager;

class GameMixTest : public MixTest {
protected:
    static void StartAudio(std::string_view music) {
        TarvexSdk::TarvexSdkManager::CompleteInitialization();
        Scenes::Build([&] { AddAudio(Spawn(), music); });
    }
};

TEST_F(GameMixTest, TheMusicPlaysAtItsLevelAndGoesRoundWithoutAGapOrAClick) {
    StartAudio(Music::CountryRoad);
    // Stops 0.1 s before the end, so that the next half second contains the loop point.
    const Samples middle = Listen(Clips::CountryRoadMusic().Length() - 0.1);
    const Samples seam = Listen(0.5);
    EXPECT_NEAR(middle.Loudness(), 0.18f, 0.04f);
    EXPECT_LE(LargestStep(seam), LargestStep(middle));
    EXPECT_GT(Listen(1).Loudness(), 0.09f);

    AudioManager::SetMusicVolume(0);
    // Gives the change of volume time to settle before the silence is measured.
    Listen(0.1);
    EXPECT_EQ(Listen(1).Peak(), 0);
}

TEST_F(GameMixTest, AHeapOfEverySoundAtOnceDoesNotClipAndObeysTheSoundSlider) {
    StartAudio({});
    AddKartIdleSource(Spawn()).Play();
    AddFuelFlowSource(Spawn()).Play();
    AudioSource& till = AddTillSource(Spawn());
    Frame();
    const auto playEverything = [&] {
        // Four of each short clip overlap. Clips of 5 s or more are left out.
        for (int i = 0; i < 4; ++i)
            for (const auto& asset : SoundAssets())
                if (asset.Clip.Length() < 5)
                    AudioManager::PlaySound(asset.Category);
        till.Play();
        return Listen(2.2);
    };
    // The limiter aims at exactly 1, and may round past it.
    EXPECT_THAT(playEverything().Peak(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.0001f)));

    AudioManager::SetSoundsVolume(0);
    Listen(0.1);
    EXPECT_LT(playEverything().Peak(), 0.01f);
}

} // namespace
} // namespace Content::Sounds
