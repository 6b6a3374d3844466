/*
 * Listens to the game in two ways: it notes the kind of each sound that is started, and it records
 * what the device really gives out. The first tells what should be heard, the second how loud it
 * is, so a silent recording can be told from a game that started no sound. StartOn sets up the
 * first, Hear the second.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "drive/Purchases.h"

#include <set>

namespace {

using namespace testing;
using namespace Root::UnitsUpgrades;
using TarvexSdk::Audio::AudioManager;

/// Takes each frame's sound from the device.
struct Recorder : System {
    Samples heard{.channels = 2};

    int Order() const override { return 1; }
    void EndFrame() override {
        SoundDevice& device = *Slot<AudioSystem>().Device();
        // The device finishes its preparing before the frame's share, Clock::Delta() seconds, is
        // taken.
        device.FinishPreparing();
        std::ranges::copy(device.Capture(Clock::Delta()).values, std::back_inserter(heard.values));
    }
};

class SoundStoryTest : public StoryTest {
protected:
    void StartOn(const std::string& mapId, int level, double money) {
        Drive::WriteBoughtSave(saveDirectory.Path(), mapId, level, money);
        Launch();
        AudioSource::Started().AddDetached([this](AudioSource&, const AudioClip& clip, float) {
            // A name without a space is kept whole, as substr then runs to the end.
            kinds.emplace(clip.Name().substr(0, clip.Name().find(' ')));
        });
    }

    Samples Hear(const std::string& commands) {
        if (!Slot<AudioSystem>().Device())
            Slot<AudioSystem>().Connect(SoundDevice::OpenLoopback());
        // Drops what was heard before, so each call returns only the sound of its own commands.
        Slot<Recorder>().heard.values.clear();
        Play(commands);
        return Slot<Recorder>().heard;
    }

    static void RideKart() {
        EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 60, TempBoostBonus::Karting);
    }

    /// The first word of each sound that has been started.
    std::set<std::string> kinds;
};

TEST_F(SoundStoryTest, ABusyStationIsHeardAtWork) {
    StartOn("inception", 7, 3000);
    const auto hasEverySound = IsSupersetOf({"Country", "Click", "Pop", "Fuel", "Horn", "Banknotes", "Till",
                                             "Payment", "Fanfare", "Achievement"});
    // Ends as soon as every kind has been heard, or after ten minutes.
    for (int minutes = 0; minutes < 10 && !Value(kinds, hasEverySound); ++minutes)
        Play("autopilot for 60");
    EXPECT_THAT(kinds, hasEverySound);
}

TEST_F(SoundStoryTest, TheMusicFadesOutWithItsMapAndTheNextMapHasItsOwn) {
    StartOn("second_map", 2, 0);
    Hear("wait 6\npress mapButton\nwait 1\npress inception\nwait 0.1");
    EXPECT_EQ(Scenes::ActiveName(), "LoaderScene");
    // Counted from the tap on the map: still audible from 0.1 to 0.6 seconds, and wholly silent
    // from 1.4 to 1.6.
    EXPECT_GT(Hear("wait 0.5").Loudness(), 0.005f);
    Hear("wait 0.8");
    EXPECT_EQ(Hear("wait 0.2").Peak(), 0);
    EXPECT_THAT(kinds, AllOf(Contains("Desert"), Not(Contains("Country"))));
    EXPECT_GT(Hear("wait 5").Loudness(), 0.03f);
    EXPECT_THAT(kinds, Contains("Country"));
}

TEST_F(SoundStoryTest, WithBothSlidersDownNothingIsHeardAlsoAcrossAChangeOfMaps) {
    StartOn("second_map", 2, 0);
    AudioManager::SetMusicVolume(0);
    AudioManager::SetSoundsVolume(0);
    Hear("wait 3");
    RideKart();
    EXPECT_LT(Hear("stick 1 0 1\npress mapButton\nwait 1\npress inception\nwait 5").Peak(), 0.001f);
    // Sounds were started on both maps, so the silence comes from the sliders.
    EXPECT_THAT(kinds, IsSupersetOf({"Kart", "Country"}));
}

} // namespace
