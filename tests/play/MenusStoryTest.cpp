/*
 * Plays the game's menus by scripted presses and checks the outcome both on screen and in the
 * managers behind it. A test begins with StartAt, which writes a save and launches the game on it;
 * Restart launches again, so what is still there afterwards has been stored by the game itself.
 * Play runs a script of presses and waits, and CanPress tells whether a button is within reach at
 * that moment, which is how the tests see that a panel is open or closed.
 */
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Screen.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Core/Launch.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Character/Player.h"
#include "Root/Economy/EconomyManager.h"
#include "Root/Statistic/DailyMissionItemUIController.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/ToSdk/VibrationsManagerNew.h"
#include "Root/UI/SettingsUIController.h"
#include "Root/UnitsUpgrades/PlayerUpgradesZoneController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/StoryTest.h"
#include "TarvexSdk/Audio/AudioManager.h"
#include "drive/Finger.h"
#include "drive/Purchases.h"

namespace {

using namespace testing;
using namespace Root::Statistic;
using Root::Camera::CameraScheduler;

class MenusStoryTest : public StoryTest {
protected:
    // The save has to be written before Restart, because the launch is what loads it.
    void StartAt(int level, double money = 0) {
        Drive::WriteBoughtSave(saveDirectory.Path(), "inception", level, money);
        Restart();
    }

    void Restart() {
        Launch();
        AwaitScene("Design");
    }

    // A time-out here leaves only this helper, as a gtest ASSERT returns from the function it
    // stands in. The calling test goes on with the failure recorded.
    void AwaitScene(std::string_view name) {
        ASSERT_TRUE(driver->WaitUntil([&] { return Scenes::ActiveName() == name; }, 20));
        Play("wait 0.5");
    }

    static bool CanPress(std::string_view name) { return Screen::FindPressPoint(name).has_value(); }
    static double Money() { return Root::Economy::EconomyManager::CurrentMoneyCount(); }
    static int SpeedLevel() {
        return Root::UnitsUpgrades::UnitsUpgradesManager::GetCurrentPlayerUpgrade()
            .SpeedUpgrade.CurrentLevel();
    }
};

TEST_F(MenusStoryTest, MoneyBuysUpgradesWhileItLastsAndTheyAreKept) {
    // Two upgrades cost 300 together: 350 - 300 leaves the 50 expected below.
    StartAt(5, 350);
    Play("press upgradesButton\nwait 0.5\npress upgradeButton\npress upgradeButton");
    EXPECT_EQ(SpeedLevel(), 2);
    EXPECT_EQ(Money(), 50);
    EXPECT_THAT(CameraScheduler::BlockReasons(), ElementsAre("upgrades-ui"));

    // The button that opened the panel also closes it, and the camera block has to go with it.
    Play("press upgradesButton");
    EXPECT_FALSE(CanPress("adsButton"));
    EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());
    Restart();
    EXPECT_EQ(SpeedLevel(), 2);
}

TEST_F(MenusStoryTest, AnAdPaysForOneUpgradeOnlyWhenItIsWatchedToItsEnd) {
    StartAt(5, 500);
    // The ad is closed after 2 s, and the 8 s that follow give a wrongly granted reward time to
    // show up.
    Play("press upgradesButton\nwait 0.5\npress adsButton\nwait 2\npress closeAdButton\nwait 8");
    EXPECT_EQ(SpeedLevel(), 0);
    Play("press adsButton\nwait 20");
    EXPECT_EQ(SpeedLevel(), 1);
    EXPECT_EQ(Money(), 500);
}

TEST_F(MenusStoryTest, AnAdThatFailsOrIsNotThereLeavesTheUpgradeOnOffer) {
    StartAt(5, 500);
    for (const auto supply : {App::AdSupply::None, App::AdSupply::Fail}) {
        options.ads = supply;
        Restart();
        // The level is read anew in each round, because the upgrade bought in the first one is
        // kept in the save.
        const int level = SpeedLevel();
        Play("press upgradesButton\nwait 0.5\npress adsButton\nwait 6\npress adsButton\nwait 6");
        EXPECT_EQ(SpeedLevel(), level);
        Play("press upgradeButton");
        EXPECT_EQ(SpeedLevel(), level + 1);
    }
    // Both errors belong to the round with AdSupply::Fail, one for each press. A missing ad logs
    // none.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("failed to show"), HasSubstr("failed to show")));
}

TEST_F(MenusStoryTest, TheUpgradesDeskOpensThePanelAndWalkingAwayClosesIt) {
    StartAt(5);
    Play("press upgradesButton");
    const auto* zone = Scenes::FindFirst<Root::UnitsUpgrades::PlayerUpgradesZoneController>();
    Scenes::FindFirst<Root::Character::Player>()->GetObject().SetPosition(zone->Position());
    Play("wait 1");
    EXPECT_TRUE(CanPress("adsButton"));
    Play("stick 0 -1 1");
    EXPECT_FALSE(CanPress("adsButton"));
    EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());
}

TEST_F(MenusStoryTest, EachFinishedMissionIsPaidOnce) {
    StartAt(5);
    Play("press dailyMissionsButton\nwait 0.5");
    EXPECT_FALSE(CanPress("claimButton"));
    // The list holds pointers, so RewardReceived, read after a claim, is the present state of the
    // mission.
    const DailyMissions missions = DailyMissionsManager::GetActiveMissions();
    for (const auto& mission : missions)
        DailyMissionsManager::IncreaseProgress(mission->Type, mission->RequiredValue);

    for (const auto& mission : missions) {
        // One press claims one mission, and the check relies on claims coming in the order of the
        // list.
        Play("press claimButton");
        EXPECT_TRUE(mission->RewardReceived);
        // A ride closes the missions screen, which must be opened again before the next claim.
        const bool isRide = mission->Reward.Type == RewardType::SpeedKarting;
        EXPECT_EQ(CanPress("closeButton"), !isRide);
        if (isRide)
            Play("press dailyMissionsButton\nwait 0.5");
    }
    EXPECT_EQ(Money(), 450);
    Restart();
    Play("press dailyMissionsButton\nwait 0.5");
    EXPECT_FALSE(CanPress("claimButton"));
    EXPECT_THAT(Scenes::FindAll<DailyMissionItemUIController>(), SizeIs(5));
}

TEST_F(MenusStoryTest, TheSettingsSurviveARestart) {
    using TarvexSdk::Audio::AudioManager;
    StartAt(2);
    Play("press settingsButton\nwait 0.5\npress soundSlider\npress vibrationsToggle");
    const Rect music =
        Root::UI::SettingsUIController::Instance().musicSlider->Get<RectTransform>().ScreenBounds();
    // A tap 2 units inside the left edge puts the music near 0, while the press by name above
    // leaves the sound at about one half.
    Drive::Finger(*driver).Tap({music.x + 2, music.Center().y});

    Restart();
    Play("press settingsButton\nwait 0.5");
    const auto& settings = Root::UI::SettingsUIController::Instance();
    EXPECT_NEAR(AudioManager::MusicVolume(), 0, 0.002);
    EXPECT_NEAR(AudioManager::SoundVolume(), 0.5, 0.01);
    EXPECT_FALSE(Root::ToSdk::VibrationsManagerNew::IsVibrationsEnable());
    EXPECT_EQ(settings.soundSlider->Value(), AudioManager::SoundVolume());
    EXPECT_FALSE(settings.vibrationsToggle->IsOn());
}

TEST_F(MenusStoryTest, TheMapScreenLeadsToTheSecondMapAndBack) {
    StartAt(8, 700);
    Play("press upgradesButton\npress mapButton\nwait 0.5\npress inception\nwait 0.5");
    EXPECT_EQ(Scenes::ActiveName(), "Design");

    Play("press mapButton\nwait 0.5\npress second_map");
    AwaitScene("SecondScene");
    // The upgrades panel was open when the map was called up, so its block on the camera must not
    // outlive the change of scene.
    EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());
    Play("press mapButton\nwait 0.5\npress inception");
    AwaitScene("Design");
    EXPECT_EQ(Money(), 700);
}

} // namespace
