/*
 * Checks that achievements complete once and that vibrations obey their switch. Progress goes in
 * through the static managers and comes out as metrics, saved values or haptics played. Scene
 * objects only set things up: one waits for purchases, the other initialises the vibrations.
 */
#include "Root/ToSdk/VibrationInitController.h"
#include "Support/ProgressionTest.h"

using namespace Root::ToSdk;
using testing::ElementsAre;

namespace {

using AchievementsManagerTest = ProgressionTest;

TEST_F(AchievementsManagerTest, CompletesOnceAndCountsWithoutOverflow) {
    ProgressManager::SetInt("x_achievement_fuel-10", 8);
    StartOn();
    // The first step makes 9, INT_MAX then completes the achievement and would run past the range
    // of int, so the count stops there. The last step must neither wrap it nor complete it again.
    for (const int amount : {1, -5, INT_MAX, 1})
        AchievementsManager::IncreaseProgress("fuel-10", amount);
    // An unknown id is reported as a metric and counts for nothing.
    AchievementsManager::IncreaseProgress("fuel-11", 1);
    EXPECT_EQ(ProgressManager::GetInt("x_achievement_fuel-10"), INT_MAX);
    EXPECT_THAT(Metrics("AchievementCompleted"), ElementsAre("fuel-10"));
    EXPECT_THAT(Metrics("IncorrectAchievementId"), ElementsAre("fuel-11"));
}

TEST_F(AchievementsManagerTest, FirstPurchasesCountASecondLaterAlsoWhenTheSceneHasEnded) {
    StartOn(FirstMapId);
    auto& initializer = Spawn<Tarvex::AchievementsInitializerController>();
    Frame();
    BuyUpToLevel(8);
    // The object that saw the purchases is gone before the second is over, yet they must still be
    // counted.
    initializer.GetObject().Destroy();
    Wait(0.9);
    EXPECT_THAT(Metrics("AchievementCompleted"), ElementsAre());
    Wait(0.2);
    EXPECT_THAT(Metrics("AchievementCompleted"),
                ElementsAre("gas-train", "first-toilet", "first-worker", "open-shop"));
}

using VibrationsManagerNewTest = EngineTest;

TEST_F(VibrationsManagerNewTest, VibratesOnlyAfterInitAndUntilSwitchedOff) {
    UseDiskSave();
    // Comes before the init and must stay silent, just like the medium one after the switch-off.
    VibrationsManagerNew::VibrateLight();
    Spawn<VibrationInitController>();
    Frame();
    VibrationsManagerNew::VibrateFailure();
    VibrationsManagerNew::SetVibrationsEnabled(false);
    VibrationsManagerNew::VibrateMedium();
    EXPECT_THAT(services.haptics->played, ElementsAre(Platform::HapticPreset::Failure));

    Restart();
    // The switch is read back from the disk save, so it outlasts the restart.
    VibrationsManagerNew::Init();
    EXPECT_FALSE(VibrationsManagerNew::IsVibrationsEnable());
}

} // namespace
