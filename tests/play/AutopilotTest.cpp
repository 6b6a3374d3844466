/*
 * Lets the autopilot play the real game through text commands and checks how far it gets, how long
 * that takes in game time and whether the result can be repeated. Play() hands commands to the
 * driver, Report() reads its state back as JSON, and Launch() starts the game with the current
 * options. Options therefore have to be set before Launch().
 */
#include "Root/Car/CarRoutesManager.h"
#include "Root/GasProduction/GasTankController.h"
#include "Root/Train/GasTrainController.h"
#include "Root/Train/ShopTrainController.h"
#include "Root/Train/ToiletTrainController.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Ads/AdsManager.h"

#include <nlohmann/json.hpp>

using namespace Root::Train;
using Root::Car::CarRoutesManager;

namespace {

constexpr double Minutes = 60;

class AutopilotTest : public StoryTest {
protected:
    AutopilotTest() { options.framesPerSecond = 15; }

    nlohmann::json Report() { return nlohmann::json::parse(driver->Report()); }

    /// Plays on until the tutorial has come to that step.
    template <class TTutorial>
    void PlayInto(int step) {
        // There may be no such tutorial yet, so null counts as not there. The step is compared
        // with >= because half a second of play can run past it.
        const auto isThere = [&] {
            const TTutorial* tutorial = Scenes::FindFirst<TTutorial>();
            return tutorial && tutorial->IsTrainInProgress() && tutorial->CurrentStep() >= step;
        };
        // The bound of 1000 turns, 500 seconds of play, turns a locked tutorial into a failure
        // instead of an endless loop.
        for (int turns = 0; turns < 1000 && !isThere(); ++turns)
            Play("autopilot for 0.5");
        ASSERT_TRUE(isThere());
    }

    template <class TTutorial>
    void Disturb(int step) {
        PlayInto<TTutorial>(step);
        // Launching in the middle of the tutorial tests the restart: the same step must be
        // reachable again from what was saved. The random input comes after that, and the caller's
        // next goal shows whether it locked anything.
        Launch();
        PlayInto<TTutorial>(step);
        Play("monkey 120");
    }
};

TEST_F(AutopilotTest, AFreshSaveReachesLevelTwoAtAnyFrameRate) {
    for (const int framesPerSecond : {15, 60, 120}) {
        const TempDirectory freshSave;
        options.dataDirectory = freshSave.Path();
        options.framesPerSecond = framesPerSecond;
        Launch();
        Play("autopilot until inception:2");
        EXPECT_EQ(Report()["stars"], 12) << framesPerSecond;
        EXPECT_LT(Clock::Time(), 4 * Minutes) << framesPerSecond;
        // The driver goes before freshSave does, so the game is not left running on a deleted
        // directory.
        driver.reset();
    }
}

TEST_F(AutopilotTest, NeitherARestartNorBadPlayLocksATutorial) {
    Launch();
    Disturb<GasTrainController>(7);
    Play("autopilot until toilet-room-1");
    Disturb<ToiletTrainController>(3);
    Play("autopilot until shop-table-1");
    Disturb<ShopTrainController>(3);
    Play("autopilot until inception:8");
    EXPECT_EQ(Report()["level"], 8);
}

TEST_F(AutopilotTest, TheWholeGameIsPlayedInGoodTimeWithoutAds) {
    Launch();
    int adsWatched = 0;
    const Object listener;
    TarvexSdk::Ads::AdsManager::AdWatchEvent().Add(&listener, [&] { ++adsWatched; });

    Play("autopilot until inception:8");
    const double firstMapSeconds = Clock::Time();
    EXPECT_LT(firstMapSeconds, 75 * Minutes);

    Play("autopilot until second_map:9");
    EXPECT_EQ(Report()["scene"], "SecondScene");
    EXPECT_EQ(Report()["stars"], 120);
    // The clock runs on from the first map, so its time is subtracted to give the second map a
    // limit of its own.
    EXPECT_LT(Clock::Time() - firstMapSeconds, 120 * Minutes);
    EXPECT_EQ(CarRoutesManager::StuckCarCount(), 0);
    EXPECT_EQ(adsWatched, 0);

    // The goal lies on the first map again, so the autopilot has to travel back from the second
    // scene.
    Play("autopilot until inception:8");
    EXPECT_EQ(Report()["scene"], "Design");
}

TEST_F(AutopilotTest, OneSeedGivesOneGame) {
    // Each run gets an empty save, so the seed is the one input that differs. The hash is copied
    // out before the driver is released.
    const auto hashAfterPlay = [&](std::uint64_t seed) {
        const TempDirectory freshSave;
        options.dataDirectory = freshSave.Path();
        options.seed = seed;
        Launch();
        Play("autopilot for 90\nmonkey 30");
        const std::string hash = Report()["stateHash"];
        driver.reset();
        return hash;
    };
    const std::string first = hashAfterPlay(1);
    EXPECT_EQ(hashAfterPlay(1), first);
    EXPECT_NE(hashAfterPlay(2), first);
}

TEST_F(AutopilotTest, AGoalThatCannotBeReachedFailsAndSaysWhy) {
    // An unknown map, a level out of reach, a level that is no number and an unknown object must
    // all end in an error.
    for (const char* goal : {"moon:1", "inception:9", "inception:x", "pump-7"})
        EXPECT_THROW(Play(std::string("autopilot until ") + goal), Drive::CommandError) << goal;

    Play("autopilot until gas-tank-1");
    // With the tank disabled after it was bought the tutorial cannot go on, and the error has to
    // name the step where it stuck.
    Scenes::FindFirst<Root::GasProduction::GasTankController>()->SetEnabled(false);
    EXPECT_THAT([&] { Play("autopilot until inception:2"); },
                testing::ThrowsMessage<Drive::CommandError>(testing::HasSubstr("step 4 of train-gas")));
}

} // namespace
