/*
 * Checks the offers that pay for watching an ad: boost badges, the bonus pop-up, notification
 * cards and the islands on the map. Tests either open the pop-up themselves through Offer, or call
 * AddOffers and let time and the player's position bring up cards and islands. Rewards are read
 * back from the granted list, the money or the boosts, and ads run through a fake service that a
 * test can leave empty or play to the end. Many checks rest on elapsed time, so the waits in a
 * test add up and cannot be changed one by one.
 */
#include "Content/Templates/AdOffers.h"
#include "Content/Templates/PlayerCharacter.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Ads/AdIslandController.h"
#include "Root/Ads/AdIslandsManagerController.h"
#include "Root/Ads/AdNotificationManagerController.h"
#include "Root/UI/AdBonusUIController.h"
#include "Root/UI/TempBoostItemUIController.h"
#include "Root/UnitsUpgrades/TempBoostCheckerController.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/MapScreensTest.h"

namespace {

using namespace testing;
using namespace Root::Ads;
using namespace Root::UnitsUpgrades;
using Root::UI::AdBonusUIController;
using Root::UI::TempBoostItemUIController;

class OffersTest : public MapScreensTest {
protected:
    OffersTest() {
        // Coarse frames keep the long waits cheap: 70 s take 1400 frames.
        frameSeconds = 0.05;
        StartOn();
        OpenScreens();
        Spawn<TempBoostCheckerController>();
    }

    /// The player stands at the origin.
    void AddOffers(const std::vector<Vec3>& islandPlaces) {
        Scenes::Build([&] {
            Content::Templates::AddSolid(Spawn({0, -1, 0}), {100, 1, 100});
            // The search for a Stick is dereferenced at once, so one has to be in the scene before
            // this runs.
            player = Content::Templates::AddPlayer(Scenes::Root(), {}, UnitsUpgradesManager::FirstMapPlayerId,
                                                   *Scenes::FindFirst<Stick>());
            Content::Templates::AddAdOffers(Scenes::Root(), *player, islandPlaces, {});
        });
    }

    // Teleports the body and then gives physics ten frames of 0.05 s to notice what the player now
    // touches.
    void PutPlayerAt(Vec3 point) {
        player->Get<RigidBody>().Teleport(point);
        Wait(0.5);
    }

    // The callback keeps its own copy of the type, so granted tells which offer was paid even when
    // another has replaced it. The half second waited here counts towards the delays that tests
    // measure afterwards.
    void Offer(bool isFree, const std::string& type, double value = 0) {
        PopUp().Show(isFree, type, value, [this, type] { granted.push_back(type); });
        Wait(0.5);
    }

    /// The type that each standing island shows.
    static std::vector<AdIslandType> Islands() {
        // Collects one entry for each active look, so an island without an active look would not
        // be counted and one with two would be counted twice.
        std::vector<AdIslandType> types;
        for (const auto* island : Scenes::FindAll<AdIslandController>())
            for (const auto& look : island->unlockObjects)
                if (look.unlockObject->IsActive())
                    types.push_back(look.type);
        return types;
    }

    static void RaiseTheRewardUnit() {
        const double before = EconomyManager::GetCurrentAdMoneyCount();
        Structure("parking-3").CurrentMaxLevel = 1;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GT(EconomyManager::GetCurrentAdMoneyCount(), before);
    }

    static AdBonusUIController& PopUp() { return AdBonusUIController::Instance(); }
    static bool HasCard() { return Scenes::Root().FindChild("NotificationCard"); }

    Engine::Ref<Root::Character::Player> player;
    std::vector<std::string> granted;
};

TEST_F(OffersTest, BadgesCountDownTheFirstThreeBoostsAndAnExtendedOneIsNoMoreThanFull) {
    const auto badges = [] { return Scenes::FindAll<TempBoostItemUIController>(); };
    EXPECT_THAT(badges(), IsEmpty());
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 180);
    EXPECT_EQ(Shown("timerText"), "03:00");
    Wait(90);
    EXPECT_EQ(Shown("timerText"), "01:30");
    EXPECT_NEAR(badges()[0]->progressSlider->fillAmount, 0.5, 0.01);
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 180);
    // Half of the 180 s were left. Adding another 180 s would give 270 of 180, a fill of 1.5, so
    // the slider has to be capped.
    EXPECT_EQ(badges()[0]->progressSlider->fillAmount, 1);

    // Income lasts only a second. Once it ends, Capacity moves up and the fourth boost, which had
    // no badge, takes the third place.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Income, 2, 1);
    EntitiesTempBoostManager::AddBoost(TempBoostType::Capacity, 2, 60);
    EntitiesTempBoostManager::AddBoost(TempBoostType::EmployeeSpeed, 2, 60);
    ASSERT_THAT(badges(), SizeIs(3));
    EXPECT_EQ(badges()[2]->TempBoost()->Type, TempBoostType::Capacity);
    Wait(1.5);
    EXPECT_EQ(badges()[2]->TempBoost()->Type, TempBoostType::EmployeeSpeed);
}

TEST_F(OffersTest, APaidOfferCanBeDeclinedAfterTwoSecondsAndAFreeOneNotAtAll) {
    Offer(false, "AdIsland_Money", 12500);
    EXPECT_EQ(Shown("moneyCountText"), "12.5K");
    EXPECT_FALSE(CanPress("closeButton") || CanPress("freeButton"));
    // With the half second inside Offer, the pop-up has now been open for 2.5 s.
    Wait(2);
    Press("closeButton");
    EXPECT_THAT(Metrics("CloseAdBonusUI"), ElementsAre("AdIsland_Money CloseButton"));

    Offer(false, "AdIsland_Money");
    // Replaces the paid offer after half a second. The close delay of that offer runs out during
    // the next wait and must not give the free one a close button.
    Offer(true, "AdIsland_SpeedFlash");
    Wait(3);
    EXPECT_FALSE(CanPress("closeButton") || CanPress("watchButton"));
    Press("freeButton");
    // Raises the click past the closed pop-up, as a second quick tap could. The reward must still
    // be granted once.
    PopUp().freeButtons[0]->onClick.Raise();
    EXPECT_THAT(granted, ElementsAre("AdIsland_SpeedFlash"));
    EXPECT_FALSE(PopUp().IsOpen());
}

TEST_F(OffersTest, ANewOfferEndsTheRequestOfTheLastAndAWatchedAdPaysWhatItWasWatchedFor) {
    services.ads->hasAd = false;
    Offer(false, "Unanswered");
    Press("watchButton");
    Press("watchButton");
    EXPECT_THAT(Metrics("PressWatchAdBonusUI"), SizeIs(1));
    Offer(false, "Watched");
    // An ad turns up only after the unanswered offer was replaced. If its request were still
    // alive, the ad would start by itself within the next 5 s.
    services.ads->hasAd = true;
    Wait(5);
    EXPECT_THAT(services.ads->shown, IsEmpty());

    Press("watchButton");
    services.ads->WatchToEnd();
    // Opened before the reward of the watched ad has been checked: the payment must go to the
    // earlier offer and must not close this one.
    Offer(false, "Latest");
    Wait(3);
    EXPECT_THAT(granted, ElementsAre("Watched"));
    EXPECT_TRUE(log.Has("Ad result: Rewarded"));
    EXPECT_TRUE(PopUp().IsOpen());
}

TEST_F(OffersTest, ACardStaysFortySecondsAndTheNextComesMoreThanEightyAfterIt) {
    AddOffers({});
    Wait(19);
    EXPECT_FALSE(HasCard());
    Wait(2);
    EXPECT_TRUE(HasCard());
    auto& manager = AdNotificationManagerController::Instance();
    const auto shownAt = manager.Schedulers[0].LastShow;
    manager.TriggerScheduler(manager.Schedulers[0]);
    EXPECT_EQ(manager.Schedulers[0].LastShow, shownAt) << "a second card of a kind is refused";
    // The clock stands at 21 s and the card came between 19 and 21 s, so it is still there at 59 s
    // and gone at 61 s.
    Wait(38);
    EXPECT_TRUE(HasCard());
    Wait(2);
    // Nothing may appear up to 99 s, and the next card has to come by about 122 s.
    EXPECT_FALSE(Eventually(HasCard, 38));
    ASSERT_TRUE(Eventually(HasCard, 23));

    // The reward grows while the card is already up, and the pop-up must show the new amount.
    RaiseTheRewardUnit();
    Wait(1);
    Press("button");
    EXPECT_FALSE(HasCard());
    EXPECT_EQ(Shown("moneyCountText"), fmt::format("{}", EconomyManager::GetCurrentAdMoneyCount()));
    EXPECT_THAT(Metrics("AdNotificationClick"), ElementsAre("Money"));
}

TEST_F(OffersTest, AnIslandNeedsAFreePlaceNearThePlayerAndFreesItAfterThirtySeconds) {
    // From the origin the places are 1 and 30 units away and neither gets an island. From x = 25
    // they are 24 and 5 units away, and the second does.
    AddOffers({{1, 0, 0}, {30, 0, 0}});
    Wait(11);
    EXPECT_THAT(Islands(), IsEmpty());
    PutPlayerAt({25, 0, 0});
    Wait(4);
    ASSERT_THAT(Islands(), SizeIs(1));
    const Engine::Ref<AdIslandController> first = Scenes::FindFirst<AdIslandController>();
    EXPECT_THAT(first->Position(), IsAt(30, 0, 0));
    EXPECT_FALSE(Eventually([] { return Islands().size() != 1; }, 29));
    // The Ref turns false when the island is destroyed, so this sees the island itself go and not
    // just its look.
    EXPECT_TRUE(Eventually([&] { return !first; }, 1));
    EXPECT_TRUE(Eventually([] { return !Islands().empty(); }, 11));
}

TEST_F(OffersTest, EachContentRestsAMinuteBootsNeedTheirFeatureAndABoostLeavesOnlyMoney) {
    AddOffers({{4, 0, 0}, {-4, 0, 0}, {0, 0, 4}, {0, 0, -4}});
    Frame();
    const auto createAll = [] {
        for (int attempt = 0; attempt < 4; ++attempt)
            Scenes::FindFirst<AdIslandsManagerController>()->CreateIsland();
        return Islands();
    };
    // With the manager disabled it adds no islands of its own, and those found come from the calls
    // in createAll.
    Scenes::FindFirst<AdIslandsManagerController>()->SetEnabled(false);
    EXPECT_THAT(createAll(), UnorderedElementsAre(AdIslandType::Money, AdIslandType::SpeedKarting));
    BuyUpTo("feature-flash-boots");
    // Long enough for the first islands to leave after 30 s and free their places, but not for
    // their contents to finish a minute's rest. Only the newly unlocked boots remain.
    Wait(31);
    EXPECT_THAT(createAll(), ElementsAre(AdIslandType::SpeedFlash));
    Wait(61);
    // All contents have rested by now, so it is the running speed boost that rules out both speed
    // offers.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 180);
    EXPECT_THAT(createAll(), ElementsAre(AdIslandType::Money));
}

TEST_F(OffersTest, AnIslandOffersOnceInAStayAndPaysWhatItShowedAlsoAfterItHasGone) {
    // A speed boost that outlasts the test leaves money as the only content, so the island's kind
    // is not left to chance.
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1.3f, 600);
    AddOffers({{4, 0, 0}});
    const double shown = EconomyManager::GetCurrentAdMoneyCount();
    Wait(11);
    PutPlayerAt({4, 0, 0});
    Wait(2);
    Press("closeButton");
    Wait(1);
    // The player has not moved since closing the pop-up, and standing on does not bring it back.
    // Stepping off and on again does.
    EXPECT_FALSE(PopUp().IsOpen());
    PutPlayerAt({0, 0, 0});
    PutPlayerAt({4, 0, 0});
    ASSERT_TRUE(PopUp().IsOpen());

    PutPlayerAt({0, 0, 0});
    RaiseTheRewardUnit();
    // Outlasts the island's 30 s while its pop-up stays open. The payment must then be the amount
    // read at the start, not the raised one.
    Wait(70);
    // Starting from zero makes the final balance equal to the reward.
    SetMoney(0);
    Press("watchButton");
    services.ads->WatchToEnd();
    Wait(3);
    EXPECT_EQ(Money(), shown);
}

} // namespace
