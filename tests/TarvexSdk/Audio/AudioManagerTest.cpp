/*
 * Checks how AudioManager picks clips, stores volumes and fades music, using a small set of
 * made-up assets and no real output. The fixture fills the asset slot first, and StartAudio then
 * completes the SDK's initialisation, builds the audio objects and runs a frame, before which
 * AudioManager only logs errors. Each started clip is noted in played through the static event of
 * AudioSource. Volumes pass through ProgressManager, so a test can store them before audio starts.
 */
#include "TarvexSdk/Audio/AudioManager.h"

#include "Content/Scenes/SdkControllers.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Support/EngineTest.h"
#include "TarvexSdk/Audio/AudioController.h"
#include "TarvexSdk/Progress/ProgressManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace TarvexSdk::Audio {
namespace {

using namespace testing;
using Progress::ProgressManager;

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        Slot<AudioResources>().assets = {Asset("a", "Pop"),   Asset("b", "Pop"),       Asset("c", "Pop"),
                                         Asset("day", "Day"), Asset("night", "Night"), {.Name = "no clip"}};
        // Keyed by clip name, so repeated plays leave one entry with the last volume; tests read
        // which clips were played, not how often.
        AudioSource::Started().AddDetached([this](AudioSource&, const AudioClip& clip, float volume) {
            played[std::string(clip.Name())] = volume;
        });
    }

    static BaseAudio Asset(const std::string& name, const std::string& category) {
        return {.Name = name, .Category = category, .Clip = {name, 1}, .Volume = 0.5f};
    }

    AudioController& StartAudio(std::string_view music = {}) {
        TarvexSdkManager::CompleteInitialization();
        Scenes::Build([&] { Content::AddAudio(Spawn(), music); });
        Frame();
        return *Scenes::FindFirst<AudioController>();
    }

    /// The volume that each clip last started at.
    std::map<std::string, float> played;
};

TEST_F(AudioManagerTest, ASoundIsDrawnFromItsCategoryElseFoundByNameElseLogged) {
    AudioManager::PlaySound("Pop");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("You need init AudioManager before use")));

    StartAudio();
    // The category matches, so the name "day" is ignored. With three clips drawn evenly, the
    // chance of missing a given one in 40 draws is (2/3)^40, about 1 in 11 million. Each volume is
    // the asset's 0.5 times the argument's 0.5, so 0.25.
    for (int i = 0; i < 40; ++i)
        AudioManager::PlaySound("Pop", "day", false, 0.5f);
    AudioManager::PlaySound("Unknown", "night");
    EXPECT_THAT(played,
                ElementsAre(Pair("a", 0.25f), Pair("b", 0.25f), Pair("c", 0.25f), Pair("night", 0.5f)));

    AudioManager::PlaySound("Unknown");
    // An asset of this name exists but has no clip, and is reported just like an unknown one.
    AudioManager::PlaySound("", "no clip");
    AudioManager::PlaySound("");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Audio (Unknown,) was not found"),
                                              HasSubstr("Audio (,no clip) was not found"),
                                              HasSubstr("Category and Name is null")));
    // Unlike an unknown sound, which is only logged, unknown music throws.
    EXPECT_THROW(AudioManager::PlayMusic("Unknown"), InvalidOperationError);
}

TEST_F(AudioManagerTest, VolumesAreStoredAndAppliedAsDecibelsAndNonsenseReadsAsFull) {
    ProgressManager::SetFloat("x_music_volume", 0.5f);
    // 7 is outside the range of a volume and so reads as 1. The music's 0.5 becomes 20 *
    // log10(0.5), or -6.02 dB.
    ProgressManager::SetFloat("x_sound_volume", 7);
    const AudioMixer& mixer = *StartAudio().audioMixer;
    EXPECT_NEAR(mixer.Decibels("MusicVolume"), -6.02, 0.01);
    EXPECT_EQ(AudioManager::SoundVolume(), 1);

    // Zero is treated differently for the two: music stores 0 and drops to the mixer's -80 dB,
    // while sounds store 0.001, and 20 * log10(0.001) is -60 dB.
    AudioManager::SetMusicVolume(0);
    AudioManager::SetSoundsVolume(0);
    EXPECT_EQ(mixer.Decibels("MusicVolume"), -80);
    EXPECT_NEAR(mixer.Decibels("SoundFxVolume"), -60, 0.01);
    EXPECT_EQ(ProgressManager::GetFloat("x_music_volume"), 0);
    EXPECT_EQ(ProgressManager::GetFloat("x_sound_volume"), 0.001f);
}

TEST_F(AudioManagerTest, TheFirstMusicStartsAtOnceAndTheNextAfterItHasFadedOut) {
    const AudioSource& source = *StartAudio("Day").musicAudioSource;
    EXPECT_EQ(source.clip.Name(), "day");
    // The clip is set at once but fades in from near silence, reaching the asset's 0.5 after about
    // 2 s.
    EXPECT_LT(source.volume, 0.05f);
    Wait(2.1);
    EXPECT_EQ(source.volume, 0.5f);

    AudioManager::PlayMusic("Night");
    // The old clip fades out for 2 s before the new one is set, so at 1.9 s it is still "day". At
    // 4.1 s the fade-in of "night" has ended too.
    Wait(1.9);
    EXPECT_EQ(source.clip.Name(), "day");
    Wait(2.2);
    EXPECT_EQ(source.clip.Name(), "night");
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioManagerTest, ASoundAtAPointLivesUnderItsParentForTheLengthOfItsClip) {
    SceneObject& holder = StartAudio().GetObject();
    SceneObject& parent = Spawn({4, 0, 0});
    AudioManager::PlaySoundAtPoint(parent, "Pop");
    // The test clips are 1 s long: the temporary object is still there at 0.9 s and gone at 1.1 s.
    Wait(0.9);
    ASSERT_TRUE(parent.FindChild("TempAudio"));
    EXPECT_THAT(parent.FindChild("TempAudio")->Position(), IsAt(4, 0, 0));
    Wait(0.2);
    EXPECT_THAT(parent.Children(), IsEmpty());

    // Once the audio object is destroyed no sound starts; "Day" would otherwise add a second name
    // to played.
    holder.Destroy();
    Frame();
    AudioManager::PlaySoundAtPoint(parent, "Pop");
    AudioManager::PlaySound("Day");
    EXPECT_THAT(played, SizeIs(1));
}

} // namespace
} // namespace TarvexSdk::Audio
