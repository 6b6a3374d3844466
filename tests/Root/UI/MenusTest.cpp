#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Launch.h"
#include "Root/MapSelect/MapSelectCameraController.h"
#include "Root/MapSelect/MapSelectController.h"
#include "Root/RateUs/RateUsController.h"
#include "Root/RateUs/RateUsUIController.h"
#include "Root/Statistic/DailyMissionsManager.h"
#include "Root/ToSdk/AchievementsUIController.h"
#include "Root/UI/UpgradesStatsItemController.h"
#include "Root/UI/UpgradesUIController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Root/UnitsUpgrades/UpgradablePlayer.h"
#include "Root/UnitsUpgrades/UpgradableWorker.h"
#include "Support/MapScreensTest.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using namespace Root::MapSelect;
using namespace Root::ToSdk;
using namespace Root::UI;
using namespace Root::UnitsUpgrades;

class MenusTest : public MapScreensTest {
protected:
    void Open(std::string_view mapId = FirstMapId) {
        StartOn(mapId);
        OpenScreens();
    }

    static UpgradablePlayer& Player() {
        return UnitsUpgradesManager::GetPlayerUpgrade(UnitsUpgradesManager::FirstMapPlayerId);
    }

    // Counts by the lit icon rather than by star objects, since a row also holds the stars not yet
    // earned.
    static int LitStars(const UpgradesStatsItemController& row) {
        return int(std::ranges::count_if(row.GetObject().FindAllInChildren<UpgradesStarUIController>(),
                                         [](const auto* star) { return star->onIcon->IsActive(); }));
    }

    // Reads whichever camera is shown, so it gives the overview's centre only while the map screen
    // is open.
    static Vec2 OverviewCenter() { return Engine::Camera::Shown()->GetObject().LocalPosition(); }
};

TEST_F(MenusTest, AStatsRowFollowsTheWalletAndTheLevelUpToTheLast) {
    Open();
    SetMoney(99);
    UpgradesUIController::Instance().Show(Player());
    Wait(0.5);
    const auto& row = *Scenes::FindFirst<UpgradesStatsItemController>();
    EXPECT_FALSE(row.upgradeButton->interactable);
    // The row stays open while the balance changes, so one more coin has to enable its button
    // without another Show().
    SetMoney(100);
    EXPECT_TRUE(row.upgradeButton->interactable);

    // The first level costs 100, which leaves 150. That is short of the next price of 200, so the
    // button goes dark again after the press.
    SetMoney(250);
    Press("upgradeButton");
    EXPECT_EQ(LitStars(row), 1);
    EXPECT_EQ(row.priceText->GetText(), "200");
    EXPECT_FALSE(row.upgradeButton->interactable);

    SetMoney(9000);
    // Upgrades the stat directly until it refuses, behind the open row's back, so the row has to
    // follow the stat as well as its own button.
    while (Player().SpeedUpgrade.TryUpgrade(true)) {
    }
    EXPECT_EQ(LitStars(row), 5);
    // Joined so that one comparison covers both labels: the price and the ad button must each read
    // MAX.
    EXPECT_EQ(row.priceText->GetText() + row.adButtonText->GetText(), "MAXMAX");
    EXPECT_FALSE(row.upgradeButton->interactable || row.adsButton->interactable);
}

TEST_F(MenusTest, AnAdGrantsItsLevelEvenWhenItsRowHasGone) {
    Open();
    UpgradesUIController::Instance().Show(Player());
    Wait(0.5);
    Press("adsButton");
    // Showing the panel again replaces the row whose ad is still running, and the frame lets the
    // old one go. The reward must therefore reach the stat without going through that row.
    UpgradesUIController::Instance().Show(Player());
    Frame();
    services.ads->WatchToEnd();
    Frame(2);
    EXPECT_EQ(Player().SpeedUpgrade.CurrentLevel(), 1);
}

TEST_F(MenusTest, AWorkerGetsRowsOnlyForStatsWithLevelsAndAStrangerIsRefused) {
    Open();
    auto& panel = UpgradesUIController::Instance();
    UpgradableWorker worker;
    // Only this stat is given levels, so exactly one row is due.
    worker.CountUpgrade.Levels = {{10, 1}};
    // Fills the panel with the player's rows first; any left behind by the next Show() would break
    // the count of one.
    panel.Show(Player());
    panel.Show(worker);
    EXPECT_EQ(panel.titleText->GetText(), "Workers");
    ASSERT_THAT(Scenes::FindAll<UpgradesStatsItemController>(), SizeIs(1));
    EXPECT_TRUE(Scenes::FindFirst<UpgradesStatsItemController>()->iconImage->picture);

    // An entity that is neither a player nor a worker, for which the panel has no rows to offer.
    struct : UpgradableEntity {
    } stranger;
    EXPECT_THROW(panel.Show(stranger), InvalidOperationError);
}

TEST_F(MenusTest, AchievementsAreShownOneAfterAnotherEachWithItsTextsAndIcon) {
    Open();
    const Support::SoundLog sounds;
    // Completes them all in one go, so the toasts have to queue up instead of replacing one
    // another.
    for (const Achievement& achievement : AchievementsManager::Achievements())
        AchievementsManager::IncreaseProgress(achievement.Id, achievement.NeededCount);
    const auto& toast = AchievementsUIController::Instance();
    // Holding the empty text from the start makes insert() fail for a blank as well as for a
    // repeat. Names and descriptions share the set, so a name that equals some description fails
    // too.
    std::set<std::string> texts{""};
    for (int shown = 1; shown <= 21; ++shown) {
        // The waits add up without a fresh start for each toast: the 21st is read at 1.5 + 20 *
        // 3.78 = 77.1 s. A change to how long a toast stays shifts every later reading, so this
        // number has to change with it.
        Wait(shown == 1 ? 1.5 : 3.78);
        EXPECT_EQ(sounds.Count("Achievement"), shown);
        EXPECT_TRUE(toast.achievementIcon->picture);
        EXPECT_TRUE(texts.insert(toast.achievementName->GetText()).second);
        EXPECT_TRUE(texts.insert(toast.achievementDescription->GetText()).second);
    }
    Wait(4);
    EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(MenusTest, EveryKindOfMissionAndOfRewardAndEveryLanguageHasItsPicture) {
    using namespace Root::Statistic;
    using namespace TarvexSdk::Language;
    StartOn();
    // Relies on the kinds being numbered from 0 without gaps and on WatchAd being the last; a kind
    // added after it would go unchecked.
    for (int kind = 0; kind <= int(StatisticEventType::WatchAd); ++kind) {
        const auto type = StatisticEventType(kind);
        EXPECT_TRUE(DailyMissionsManager::LoadIcon(type)) << NameOf(type);
        EXPECT_TRUE(LanguageManager::GetTranslate(fmt::format("daily-missions.{}", NameOf(type))));
    }
    for (const auto type : {RewardType::Money, RewardType::SpeedKarting, RewardType::Diamonds})
        EXPECT_TRUE(DailyMissionsManager::LoadRewardIcon(type));
    for (int code = 0; code < LanguageCount; ++code)
        EXPECT_TRUE(Picture::Exists(fmt::format("Icons/Language/{}", NameOf(LanguageCode(code)))));
}

TEST_F(MenusTest, TheSettingsLeadToTheLegalPagesAndToTheStore) {
    Open();
    Press("settingsButton");
    Wait(0.5);
    for (const char* button : {"privacyButton", "termsButton", "rateButton", "closeButton"})
        Press(button);
    Wait(0.5);
    const auto& settings = TarvexSdk::TarvexSdkManager::SdkSettings();
    // ElementsAre compares the order too, so this follows the order in which the buttons are
    // pressed above.
    EXPECT_THAT(services.browser->opened, ElementsAre(settings.PrivacyPolicyUrl, settings.TermsOfServiceUrl));
    EXPECT_THAT(Metrics("OpenPopUp"), ElementsAre("PrivacyPolicy", "TermsOfService"));
    EXPECT_THAT(services.storeReview->launches, SizeIs(1));
    EXPECT_FALSE(ProgressManager::HasKey("x_music_volume"));
}

TEST_F(MenusTest, TheFirstMapAsksForARatingTwiceAndNeverWithAPopUp) {
    Open();
    Spawn<Root::RateUs::RateUsController>();
    Frame();
    // Buys until nothing is left to buy; the work is all in the condition.
    while (Drive::BuyNext(Map())) {
    }
    Wait(41);
    EXPECT_EQ(services.storeReview->requests, 2);
    EXPECT_THAT(Metrics("ShowRateUs"), IsEmpty());

    // It waits for the last level's pop-up to close.
    Root::RateUs::RateUsUIController::Instance().Show();
    Frame();
    EXPECT_THAT(Metrics("ShowRateUs"), IsEmpty());
    Press("hideButton");
    Frame();
    EXPECT_THAT(Metrics("ShowRateUs"), ElementsAre(""));
}

TEST_F(MenusTest, TheGamesLastLevelAsksForARatingAfterFortySeconds) {
    Open(SecondMapId);
    Spawn<Root::RateUs::RateUsController>();
    Frame();
    BuyUpToLevel(9);
    Wait(39);
    Press("hideButton");
    EXPECT_FALSE(IsShown("LastRateUs"));
    Wait(2);
    // Reaching this point may already have asked for reviews, so only the one added by the press
    // is counted.
    const int requests = services.storeReview->requests;
    Press("rateUsButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("LastRateUs"));
    EXPECT_THAT(Metrics("PressRateUs"), ElementsAre("LastLevel"));
    EXPECT_EQ(services.storeReview->requests, requests + 1);
}

TEST_F(MenusTest, ALockedTileAndALongPressDoNothingAndTheCurrentTileClosesTheMap) {
    Open();
    MapSelectController::Instance().Show();
    Frame();
    Press(SecondMapId);
    const Vec2 here = Screen::FindPressPoint(FirstMapId).value();
    // A drag that ends where it began holds the finger still on the current tile. Lifting it after
    // that long must not count as the press that closes the map, which the short press below does.
    Drag(here, here, 15);
    Lift();
    EXPECT_EQ(Map().Id(), FirstMapId);
    EXPECT_FALSE(IsShown("mainUi"));

    Press(FirstMapId);
    EXPECT_TRUE(IsShown("mainUi"));
    EXPECT_EQ(Engine::Camera::Shown(), Engine::Camera::Main());
}

TEST_F(MenusTest, TheOverviewStopsAtItsEdgesAndIsCentredWhereItIsSmallerThanTheScreen) {
    Open();
    // The controller is still inactive before the map is shown, so the search has to include
    // inactive objects.
    Scenes::FindFirst<MapSelectCameraController>(Inactive::Include)->background->size = {7.2f, 12};
    Scenes::FindFirst<MapSelectCameraController>(Inactive::Include)->desiredCameraWidth = 6.6f;
    MapSelectController::Instance().Show();
    Frame();
    Drag(ScreenSize() * 0.1f, ScreenSize() * 0.8f);
    // The background is 7.2 wide and the view 6.6, so the centre can move (7.2 - 6.6) / 2 = 0.3
    // either way. Dragging to the right pulls the view left until it stops at -0.3, while the
    // height leaves no room and stays centred at 0.
    EXPECT_NEAR(OverviewCenter().x, -0.3, 1e-3);
    EXPECT_NEAR(OverviewCenter().y, 0, 1e-3);
}

} // namespace
