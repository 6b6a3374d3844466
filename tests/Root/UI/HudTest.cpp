/*
 * Checks the wallet, the stars bar, the buttons and their warning dots by what the screen shows
 * while money, stars and levels change underneath. The fixture only starts the map; a test opens
 * the screens itself, so it can change the state before or after they exist. The waits are tuned
 * to the flight of the reward icons, since some texts change at once and others as the icons land.
 */
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/StarsManager.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/UI/ParticleEffectCreatorController.h"
#include "Root/UI/StarsCounterUIController.h"
#include "Support/MapScreensTest.h"

namespace {

using namespace Root::Progress;
using namespace Root::UI;

class HudTest : public MapScreensTest {
protected:
    HudTest() { StartOn(); }

    // Icons are children of the effect creator only while they fly, so the count falls back to
    // zero once they have landed.
    static std::size_t IconsInFlight() {
        return ParticleEffectCreatorController::Instance().GetObject().Children().size();
    }
};

TEST_F(HudTest, TheWalletFollowsTheBalanceAndRewardsFlyToIt) {
    OpenScreens();
    EXPECT_EQ(Shown("moneyCountText"), "100");
    EconomyManager::AddMoney(1400, true);
    ParticleEffectCreatorController::Instance().Create("dollar", -1);
    ParticleEffectCreatorController::Instance().Create("unknown", 3);
    // 100 + 1400 reads as 1.5K before any time has passed: the balance text does not wait for the
    // icons.
    EXPECT_EQ(Shown("moneyCountText"), "1.5K");

    Wait(0.85);
    EXPECT_EQ(IconsInFlight(), 7u);
    Wait(0.3);
    EXPECT_EQ(IconsInFlight(), 0u);
}

TEST_F(HudTest, ButtonsAndDotsAppearWithTheirFeatures) {
    OpenScreens();
    for (const char* name : {"upgradesButton", "dailyMissionsButton", "mapButton"})
        EXPECT_FALSE(IsShown(name)) << name;
    Press("compassButton");
    EXPECT_EQ(Metrics("PressCompassButton").size(), 1u);

    const Support::SoundLog sounds;
    BuyUpTo("upgrades-room");
    EXPECT_TRUE(IsShown("upgradesButton"));
    BuyUpToLevel(7);
    EXPECT_FALSE(IsShown("mapWarning"));
    BuyUpToLevel(8);
    EXPECT_EQ(sounds.Count("UiClick"), 1);
    EXPECT_TRUE(IsShown("mapWarning"));

    EXPECT_FALSE(IsShown("dailyMissionWarning"));
    Root::Statistic::DailyMissionsManager::AwardReadyEvent().Raise(true);
    EXPECT_TRUE(IsShown("dailyMissionWarning"));
}

TEST_F(HudTest, StarsAreCountedAsTheyLandAndTheLevelAtOnce) {
    OpenScreens();
    const int second = Map().Levels()[1].StarsToOpen;
    const int third = Map().Levels()[2].StarsToOpen;
    StarsManager::AddStars(second, FirstMapId);
    // Short enough that the first stars are still in the air when the next one sets off, so both
    // batches are counted together below.
    Wait(0.1);
    StarsManager::AddStars(1, FirstMapId);
    EXPECT_EQ(IconsInFlight(), second + 1u);
    EXPECT_EQ(Shown("levelText"), "2");
    EXPECT_EQ(Shown("starsText"), fmt::format("0/{}", third));

    Wait(1.2);
    EXPECT_EQ(Shown("starsText"), fmt::format("{}/{}", second + 1, third));
    // The bar measures progress within the level, not from zero. If level 2 opened at 5 stars and
    // level 3 at 15, 6 stars would read "6/15" and fill (6 - 5) / (15 - 5) = 0.1.
    EXPECT_FLOAT_EQ(StarsCounterUIController::Instance().slider->Value(), 1.f / float(third - second));
}

TEST_F(HudTest, AtTheLastLevelTheBarIsFull) {
    // Bought before the screens open, so the bar has to read the finished state as it appears,
    // without seeing the level change.
    BuyUpToLevel(LevelsManager::GetCurrentMaxLevel());
    OpenScreens();
    EXPECT_EQ(Shown("starsText"), "MAX");
    EXPECT_EQ(StarsCounterUIController::Instance().slider->Value(), 1);
    EXPECT_TRUE(CanPress("upgradesButton") && CanPress("dailyMissionsButton") && CanPress("mapButton"));
}

} // namespace
