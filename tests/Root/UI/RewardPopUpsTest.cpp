/*
 * Plays through the pop-ups that pay a reward, for a new level and for time away, on a map whose
 * balance starts at zero, so that the balance reads as the sum paid. The tests open a pop-up
 * directly or by spawning GameInitController, press its buttons by name, end ads through the fake
 * ad service and let game time pass. The waits matter, as some buttons and the answers of ads take
 * effect after a delay. Tests of offers that outlive a quit restart the engine on a disk save.
 */
#include "Root/Economy/PriceFormatter.h"
#include "Root/GameInit/GameInitController.h"
#include "Root/Progress/LevelsManager.h"
#include "Root/Progress/OfflineProgressManager.h"
#include "Root/RateUs/LastRateUsUIController.h"
#include "Root/UI/LevelUpUIController.h"
#include "Root/UI/OfflineProgressUIController.h"
#include "Support/MapScreensTest.h"

namespace {

using namespace Root::UI;
using Root::Camera::CameraScheduler;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardPopUpsTest : public MapScreensTest {
protected:
    RewardPopUpsTest() {
        StartOn();
        OpenScreens();
        SetMoney(0);
    }

    void ShowLevelUp(int level, double reward) {
        LevelUpUIController::Instance().Show(level, reward);
        Wait(0.5);
    }
};

TEST_F(RewardPopUpsTest, ANewLevelHoldsTheCameraUntilItsRewardIsTaken) {
    BuyUpToLevel(2);
    // At this point hideButton cannot be pressed yet; the half second inside ShowLevelUp takes the
    // time past that delay before the press below.
    Wait(1.9);
    EXPECT_EQ(Shown("levelText"), "2");
    EXPECT_FALSE(CanPress("hideButton") || CanPress("compassButton"));

    // A further level while the pop-up is open adds its reward to the one on show.
    const double levelTwo = Root::Progress::LevelsManager::GetLevelReward(Map().Levels()[1]);
    // Tops the sum up to a round figure: whatever level two pays, the two rewards make 1500, shown
    // as 1.5K.
    ShowLevelUp(3, 1500 - levelTwo);
    EXPECT_EQ(Shown("levelText"), "3");
    EXPECT_EQ(Shown("moneyCountText"), "1.5K");
    EXPECT_THAT(CameraScheduler::BlockReasons(), ElementsAre("levelup-ui"));
    Press("hideButton");
    EXPECT_EQ(Money(), 1500);
    EXPECT_FALSE(IsShown("LevelUp"));
    EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());

    ShowLevelUp(4, 10);
    // Destroying the open pop-up bypasses hideButton, yet its hold on the camera must still be let
    // go, or the camera would stay blocked.
    LevelUpUIController::Instance().GetObject().Destroy();
    Frame();
    EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());
}

TEST_F(RewardPopUpsTest, OnlyAnAdWatchedToItsEndTriplesTheReward) {
    ShowLevelUp(2, 100);
    Press("x3AdButton");
    // This press comes while the first ad is still open, and must not ask for a second one.
    Press("x3AdButton");
    EXPECT_EQ(services.ads->shown.size(), 1u);
    services.ads->Skip();
    Wait(2.1);
    EXPECT_EQ(Money(), 0);

    // Each round pays 3 x 100. The first round uses the pop-up that the skipped ad left open; the
    // second uses the one opened at the end of the first.
    for (const double total : {300, 600}) {
        Press("x3AdButton");
        services.ads->WatchToEnd();
        Wait(2.1);
        EXPECT_EQ(Money(), total);
        EXPECT_FALSE(IsShown("LevelUp"));
        ShowLevelUp(3, 100);
    }
}

TEST_F(RewardPopUpsTest, WhileAnAdIsUnderWayThePlainRewardWaits) {
    struct Case {
        std::function<void()> show;
        std::string adButton, plainButton, popUp;
        // What the plain button pays, and what a watched ad pays in its place: 3 x 100 for a
        // level, 2 x 100 for time away.
        double plain, rewarded;
    };
    const std::vector<Case> cases{
        {[] { LevelUpUIController::Instance().Show(2, 100); }, "x3AdButton", "hideButton", "LevelUp", 100,
         300},
        {[] { OfflineProgressUIController::Instance().Show(100, 3, {}); }, "collectX2Button", "collectButton",
         "AwayIncome", 100, 200},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.popUp);
        SetMoney(0);
        offer.show();
        Wait(2.5);
        // The ad's answer comes at the end of a wait, and the plain button is there all that time.
        Press(offer.adButton);
        services.ads->WatchToEnd();
        Press(offer.plainButton);
        EXPECT_EQ(Money(), 0);
        EXPECT_TRUE(IsShown(offer.popUp));
        Wait(3);
        EXPECT_EQ(Money(), offer.rewarded);
        EXPECT_FALSE(IsShown(offer.popUp));

        // Once an ad has ended without its reward, the plain reward is there again.
        offer.show();
        Wait(2.5);
        Press(offer.adButton);
        services.ads->Skip();
        Wait(2.1);
        Press(offer.plainButton);
        // The balance still holds the ad's pay from the first half, so a level ends at 300 + 100 =
        // 400 and time away at 200 + 100 = 300.
        EXPECT_EQ(Money(), offer.rewarded + offer.plain);
    }
}

TEST_F(RewardPopUpsTest, TimeAwayIsOfferedAndPaidOnceOrTwiceOver) {
    Root::Progress::OfflineProgressManager::SetActive();
    // The absence runs from SetActive to the start of GameInitController, so the clock has to jump
    // between the two. Ten hours away count as six.
    Clock::SkipUtc(10h);
    Spawn<Root::GameInit::GameInitController>();
    Wait(0.5);
    EXPECT_EQ(Shown("timeLeftText") + Shown("maxTimeText"), "6h6h");
    Press("collectButton");
    EXPECT_EQ(Money(), EconomyManager::GetCurrentAdMoneyCount());

    SetMoney(0);
    int closes = 0;
    Services().device.decimalSeparator = ',';
    OfflineProgressUIController::Instance().Show(75, 2.46f, [&] { ++closes; });
    Wait(0.5);
    // 2.46 is rounded to one decimal and written with the device's comma. The slider holds the
    // share of the six hours: 2.46 / 6 = 0.41.
    EXPECT_EQ(Shown("timeLeftText"), "2,5h");
    EXPECT_FLOAT_EQ(OfflineProgressUIController::Instance().timeSlider->Value(), 0.41f);
    Press("collectX2Button");
    EXPECT_EQ(Money(), 0);
    services.ads->WatchToEnd();
    Wait(5);
    EXPECT_EQ(Money(), 150);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(Metrics("OfflineProgress"), ElementsAre("Collect", "CollectX2"));
}

TEST_F(RewardPopUpsTest, AFurtherAbsenceAddsToAnOpenOffer) {
    const double unit = EconomyManager::GetCurrentAdMoneyCount();
    Root::Progress::OfflineProgressManager::SetActive();
    Clock::SkipUtc(3h);
    Spawn<Root::GameInit::GameInitController>();
    Wait(0.5);
    // A pause and a resume make a second absence without a new start. Its ten hours count as six,
    // on top of the first three, hence 9h. Six hours are worth one unit, so the offer grows from
    // 0.5 to 1.5 units.
    Runtime::Pause();
    Clock::SkipUtc(10h);
    Runtime::Resume();
    Wait(0.5);
    EXPECT_EQ(Shown("timeLeftText"), "9h");
    EXPECT_EQ(Shown("moneyCountText"), Root::Economy::PriceFormatter::FormatPrice(unit * 1.5));
    Press("collectButton");
    EXPECT_NEAR(Money(), unit * 1.5, 1e-3);
    EXPECT_FALSE(IsShown("AwayIncome"));
}

TEST_F(RewardPopUpsTest, AnOfferLeftOpenAtAQuitIsMadeAgainAndPaidOnce) {
    struct Case {
        std::function<void()> show;
        std::string popUp, amountShown, plainButton;
        double amount;
    };
    const std::vector<Case> cases{
        {[] { LevelUpUIController::Instance().Show(3, 1500); }, "LevelUp", "1.5K", "hideButton", 1500},
        {[] { OfflineProgressUIController::Instance().Show(75, 3, {}); }, "AwayIncome", "75", "collectButton",
         75},
    };
    const auto startAgain = [this] {
        Restart();
        StartOn();
        OpenScreens();
        Spawn<Root::GameInit::GameInitController>();
        Wait(0.5);
    };
    // Has to come before the first offer, since it begins with an empty save; the restarts after
    // it keep what was stored.
    UseDiskSave();
    double paid = 0;
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.popUp);
        startAgain();
        SetMoney(paid);
        offer.show();
        Wait(0.5);
        startAgain();
        ASSERT_TRUE(IsShown(offer.popUp));
        EXPECT_EQ(Shown("moneyCountText"), offer.amountShown);
        Wait(2);
        Press(offer.plainButton);
        // gtest evaluates the argument once, so the sum grows once per case: 0 + 1500, then 1500 +
        // 75.
        EXPECT_EQ(Money(), paid += offer.amount);
        startAgain();
        EXPECT_FALSE(IsShown(offer.popUp));
        EXPECT_EQ(Money(), paid);
    }
}

TEST_F(RewardPopUpsTest, AKeptOfferThatNoPlayCouldHaveMadeIsNotMade) {
    UseDiskSave();
    // Both keys get each text. 1e308 is still a finite double, so a test for infinity alone would
    // let it through, and a NaN makes a check such as "at most zero" come out false.
    for (const char* spoiled :
         {"1e308 3", "inf 3", "nan 3", "-5 3", "0 3", "75 1e300", "75 -1", "75", "seven 3"}) {
        for (const char* key : {"x_open_offer_level_up_inception", "x_open_offer_away_income_inception"})
            ProgressManager::SetString(key, spoiled);
        ProgressManager::Save();
        Restart();
        StartOn();
        OpenScreens();
        Spawn<Root::GameInit::GameInitController>();
        Wait(0.5);
        EXPECT_FALSE(IsShown("LevelUp")) << spoiled;
        EXPECT_FALSE(IsShown("AwayIncome")) << spoiled;
    }
}

TEST_F(RewardPopUpsTest, OnePopUpShowsAtATimeAndALaterOneWaitsItsTurn) {
    // All three are asked for with no frame in between, and are due in the order of these calls.
    OfflineProgressUIController::Instance().Show(75, 3, {});
    LevelUpUIController::Instance().Show(2, 100);
    Root::RateUs::LastRateUsUIController::Instance().Show();
    for (const auto& [shown, button] : {std::pair{"AwayIncome", "collectButton"},
                                        {"LevelUp", "hideButton"},
                                        {"LastRateUs", "closeButton"}}) {
        Wait(2.5);
        // One side of the comparison is made a std::string, because two char pointers would be
        // compared by address.
        for (const char* popUp : {"AwayIncome", "LevelUp", "LastRateUs"})
            EXPECT_EQ(IsShown(popUp), popUp == std::string(shown))
                << popUp << " while " << shown << " is due";
        Press(button);
    }
    EXPECT_EQ(Money(), 175);
    EXPECT_THAT(CameraScheduler::BlockReasons(), IsEmpty());
}

} // namespace
