/*
 * Places a player on and off buy points and checks the money taken, the structure's level, the
 * camera's queue and the points on show. BuildLot wires the player, one structure and its two
 * points together, and OpenTankWith goes on to unlock the first point and set the wallet. Payments
 * are not called directly: StandAt moves the player into a trigger and lets time run, so the
 * results depend on how long the player stays and whether they move. Tests that prepare saved
 * values do so before the lot is built.
 */
#include "Root/StructureUpgrades/BuyPointController.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/WorldText.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/Stick.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Character/InputManager.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/GameInit/GameInitController.h"
#include "Root/StructureUpgrades/LockIndicatorController.h"
#include "Root/StructureUpgrades/ProductionStructureController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockController.h"
#include "Root/StructureUpgrades/ProductionStructureUnlockHelper.h"
#include "Root/UnitsUpgrades/UnitsUpgradesManager.h"
#include "Support/ProgressionTest.h"
#include "Support/SdkSupport.h"

using namespace Root::StructureUpgrades;
using Root::Camera::CameraScheduler;
using Root::Character::Player;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Writes down its hooks in the order they are called, an upgrade as its capacity, so a test can
// check order and values in one list.
struct Tank : ProductionStructureController {
    void OnStart() override { calls.push_back("start"); }
    void OnHandleUpgrade(const ProductionStructureUpgrade& row) override {
        calls.push_back(std::to_string(row.Capacity));
    }

    std::vector<std::string> calls;
};

/// The second map's tank: level 1 costs 50 at x = 0, and level 2 costs 150 at x = 10.
class BuyPointControllerTest : public ProgressionTest {
protected:
    // The three places are far enough apart that the player touches one point at most, and none at
    // Away.
    static constexpr float First = 0, Upgrade = 10, Away = -10;

    // All references are set inside Scenes::Build, and the first frame runs only afterwards. Saved
    // values such as an earlier payment must be written before this call.
    void BuildLot() {
        StartOn(SecondMapId);
        Scenes::Build([&] {
            AddPlayer();
            site = Spawn().Add<ProductionStructureUnlockController>();
            site->structureId = "gas-tank-1";
            // The chained assignment gives the fixture and the site the same point, and the
            // upgrade point below is shared in the same way.
            site->buyPoint = point = AddPoint("first", First);
            site->upgradesPoints = {
                {.startLevel = 1, .endLevel = 2, .controller = upgrade = AddPoint("upgrade", Upgrade)}};
            site->lockIndicator = Spawn().SetName("lock").Add<LockIndicatorController>();
            site->lockIndicator->levelText = Spawn().Add<WorldText>();
            tank = Spawn().SetName("tank").Add<Tank>();
            tank->structureId = site->structureId;
            // Both areas appear at level 1, but the small tank has 2 as its last value and is gone
            // once level 2 is bought.
            site->areas = {{1, tank->GetObject(), true}, {1, smallTank = Spawn(), false, 2}};
        });
        Frame();
    }

    // The order matters. The purchases queue camera looks, which are cleared next, and the money
    // is set last so that the wallet holds exactly this sum.
    void OpenTankWith(double money) {
        BuildLot();
        BuyUpTo("pump-1");
        CameraScheduler::ClearView();
        SetMoney(money);
    }

    // The player begins at Away, so no point can take money before a test moves them. The body is
    // kinematic because StandAt sets its position directly.
    void AddPlayer() {
        SceneObject& body = Spawn({Away, 0, 0}).SetTag(Root::Tags::Player);
        body.Add<Collider>();
        body.Add<RigidBody>().isKinematic = true;
        body.Add<Root::Character::InputManager>().movementStick = Spawn().Add<Stick>();
        body.Add<Root::Character::EntityCarryController>();
        player = body.Add<Player>();
        player->playerId = Root::UnitsUpgrades::UnitsUpgradesManager::SecondMapPlayerId;
        player->topReceivePoint = body;
    }

    // Both the money and the ad part are given, since a point shows either. The bill has an empty
    // builder, so the payment animation works with bare objects.
    static BuyPointController& AddPoint(const char* name, float x) {
        SceneObject& spot = Spawn({x, 0, 0}).SetName(name);
        spot.Add<Collider>().SetBox({4, 2, 4}).SetTrigger(true);
        auto& point = spot.Add<BuyPointController>();
        point.priceText = spot.Add<WorldText>();
        point.icon = spot.Add<SpriteRenderer>();
        point.audioSource = spot.Add<AudioSource>();
        // Three default clips make the indexes 0 to 2 valid without loading a sound.
        point.buyPointAudioClips.resize(3);
        point.moneyPart = spot.AddChild("Money");
        point.adPart = spot.AddChild("Ad");
        point.adBackgroundImage = spot.AddChild("Meter");
        point.moneyObjectToAnimation = {"Bill", [](SceneObject&) {}};
        return point;
    }

    // The player jumps to the place without passing through anything between, and the triggers
    // notice it during the wait.
    void StandAt(float x, double seconds) {
        player->GetObject().SetPosition({x, 0, 0});
        Wait(seconds);
    }

    // Gives the names of the queued targets in order, which is why the objects that matter here
    // are named.
    static std::vector<std::string> Looks() {
        std::vector<std::string> names;
        for (const auto& look : CameraScheduler::Queue())
            names.push_back(look.Transform->Name());
        return names;
    }

    static auto& TankRecord() { return Structure("gas-tank-1"); }

    Ref<Player> player;
    Ref<ProductionStructureUnlockController> site;
    Ref<BuyPointController> point, upgrade;
    Ref<Tank> tank;
    Ref<SceneObject> smallTank;
};

TEST_F(BuyPointControllerTest, AStructureGoesFromItsLockThroughItsLevels) {
    BuildLot();
    EXPECT_TRUE(site->lockIndicator->IsActiveAndEnabled());
    EXPECT_EQ(site->lockIndicator->levelText->text, "1");
    EXPECT_FALSE(point->IsActiveAndEnabled());

    BuyUpTo("pump-1");
    CameraScheduler::ClearView();
    // Taken before the payment and compared after it, so the flying bills must not leave objects
    // behind in the scene.
    const int objects = Scenes::ObjectCount();
    StandAt(First, 1.5);
    // Level 1 takes 50 of the 100 in the wallet.
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_THAT(Looks(), ElementsAre("tank", "pump-2"));
    EXPECT_TRUE(smallTank->IsActive());
    EXPECT_FALSE(point->IsActiveAndEnabled() || upgrade->IsActiveAndEnabled() ||
                 site->lockIndicator->IsActiveAndEnabled());

    BuyUpTo("gas-worker-1");
    EXPECT_EQ(upgrade->priceText->text, "150");
    SetMoney(1000);
    StandAt(Upgrade, 3);
    EXPECT_EQ(Money(), 850);
    EXPECT_FALSE(smallTank->IsActive());
    // The row for level 1, with capacity 30, reaches the tank before its own start hook. Level 2
    // follows with 80.
    EXPECT_THAT(tank->calls, ElementsAre("30", "start", "80"));

    // The point was hidden under the player's feet, and must not believe them there when it comes back.
    StandAt(Away, 1);
    BuyUpTo("parking-3");
    Wait(1);
    // The same point serves the next step too: 150 led from level 1 to level 2, and now it asks
    // 400.
    EXPECT_EQ(upgrade->priceText->text, "400");
    EXPECT_THAT(upgrade->GetObject().LocalScale(), IsAt(1, 1, 1));
}

TEST_F(BuyPointControllerTest, AShortWalletPaysWhatItHasAndThePointWaitsForTheNextVisit) {
    OpenTankWith(20);
    StandAt(First, 2);
    // The whole wallet of 20 goes into the price of 50, and the remaining 30 is both stored and
    // shown.
    EXPECT_EQ(TankRecord().AlreadyPaid, 20);
    EXPECT_EQ(point->priceText->text, "30");

    // Now there is enough for the rest, but the player has not left. The payment resumes only
    // after they step off and on again.
    SetMoney(30);
    Wait(2);
    EXPECT_EQ(Money(), 30);
    StandAt(Away, 0.1);
    StandAt(First, 2);
    EXPECT_EQ(TankRecord().CurrentLevel, 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(BuyPointControllerTest, WalkingOverItPaysNothing) {
    OpenTankWith(100);
    // A held key counts as walking. Two frames let the input arrive before the player is put on
    // the point, one unit off its centre.
    InputFeed::SetKey(Key::D, true);
    Frame(2);
    StandAt(First - 1, 0.5);
    EXPECT_EQ(Money(), 100);
}

TEST_F(BuyPointControllerTest, AKillInMidPaymentLosesNothing) {
    UseDiskSave();
    OpenTankWith(100);
    // Long enough for a part of the 50 and too short for all of it, as the check for less than 100
    // after the restart confirms.
    StandAt(First, 0.5);
    // Ends the running game in the middle of the payment, so only what has reached the disk is
    // there for the next start.
    runtime.reset();
    Restart();
    BuildLot();
    EXPECT_LT(Money(), 100);
    EXPECT_EQ(Money() + TankRecord().AlreadyPaid, 100);
    // Money is 100 less the part paid and the rest is 50 less the same part. With 20 paid, that is
    // 80 and 30.
    EXPECT_EQ(point->GetRemainMoneyCount(), Money() - 50);
}

TEST_F(BuyPointControllerTest, APointThatComesUpUnderAStandingPlayerTakesNothingUntilTheyMove) {
    BuildLot();
    SetMoney(100);
    // The player takes their place before the purchase that brings the point up beneath them.
    StandAt(First, 0.5);
    BuyUpTo("pump-1");
    ASSERT_TRUE(point->IsActiveAndEnabled());
    Wait(3);
    EXPECT_EQ(Money(), 100);

    // A short step is enough to count as having moved. After the key is released the player stands
    // still and the payment begins.
    InputFeed::SetKey(Key::D, true);
    Frame(2);
    InputFeed::SetKey(Key::D, false);
    Wait(2);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(TankRecord().CurrentLevel, 1);
}

TEST_F(BuyPointControllerTest, APointWithNothingLeftToPayCompletesOnAnEmptyWallet) {
    // More than the price of 50 is already paid, so the rest is below zero. The level is reached
    // at once and the surplus is not returned.
    ProgressManager::SetDouble("x_structure_paid_second_map-gas-tank-1", 70);
    OpenTankWith(0);
    StandAt(First, 1);
    EXPECT_EQ(TankRecord().CurrentLevel, 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(BuyPointControllerTest, SteppingOffAndOnStartsNoSecondPaymentAndAClockSetBackRefundsNothing) {
    OpenTankWith(100);
    // A longer pause between charges than the three short stays together, so the player is back
    // before it has passed.
    point->delayBetweenCharge = 0.3f;
    std::vector<double> paid;
    // Rounding to one decimal hides floating-point noise and allows an exact comparison.
    point->sharePaidEvent.AddDetached([&](double sum) { paid.push_back(std::round(sum * 10) / 10); });
    for (const float x : {First, Away, First})
        StandAt(x, 0.05);
    Clock::SkipUtc(-1h);
    Wait(0.3);
    // Each share is a quarter of 50. A second payment running beside the first would add entries,
    // and a clock that counts backwards could make a share negative.
    EXPECT_THAT(paid, ElementsAre(12.5, 12.5));
}

TEST_F(BuyPointControllerTest, AnAdIsOfferedForAWhileAndPaysOnlyWhenWatched) {
    OpenTankWith(10);
    Support::StartSdk();
    const auto isOffered = [&] { return point->adPart->IsActive(); };
    ASSERT_TRUE(Eventually(isOffered, 40));
    // The offer lapses by itself after about twenty seconds and comes back later, which the loop
    // waits for.
    Wait(20.1);
    EXPECT_FALSE(isOffered());

    // The skipped ad comes first, because the watched one completes the level and so ends the
    // offers.
    for (const bool isWatched : {false, true}) {
        ASSERT_TRUE(Eventually(isOffered, 80));
        StandAt(First, 2.1);
        isWatched ? services.ads->WatchToEnd() : services.ads->Skip();
        Wait(2.1);
        EXPECT_EQ(TankRecord().CurrentLevel, isWatched ? 1 : 0);
        // Stepping off makes the next round a new visit.
        StandAt(Away, 0.1);
    }
    // The ad covers the whole price, and standing on the point during an offer does not touch the
    // wallet.
    EXPECT_EQ(Money(), 10);
}

TEST_F(BuyPointControllerTest, TwoUpgradePointsForOneLevelAreAnError) {
    BuildLot();
    // The same range of levels is now listed twice. This is reported once in the log and does not
    // stop the purchase.
    site->upgradesPoints.push_back(site->upgradesPoints.front());
    BuyUpTo("gas-tank-1");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("More than 1 upgrades points on same level")));
}

TEST_F(BuyPointControllerTest, TheHintLooksAtAPointOnlyWhileItCanBeAfforded) {
    OpenTankWith(50);
    Spawn<ProductionStructureUnlockHelper>();
    // The hint falls between 90 and 92 seconds, and the two checks close in on it from both sides.
    Wait(90);
    EXPECT_THAT(Looks(), ElementsAre());
    Wait(2);
    EXPECT_THAT(Looks(), ElementsAre("first"));
    // One short of the price. The queue still holds the earlier look, so a second hint would show
    // up as a second entry.
    SetMoney(49);
    Wait(92);
    EXPECT_THAT(Looks(), ElementsAre("first"));
}

TEST_F(BuyPointControllerTest, TheStartToursThreeSightsWithBuyPointsBeforeLocks) {
    OpenTankWith(0);
    for (const char* name : {"lock 1", "lock 2", "lock 3"})
        Spawn().SetName(name).Add<LockIndicatorController>();
    Spawn<Root::GameInit::GameInitController>();
    Wait(1.9);
    EXPECT_THAT(Looks(), ElementsAre());
    Wait(0.2);
    // Three sights are the limit. The one open buy point goes first, even with an empty wallet,
    // and two locks fill the rest, so "lock 3" is left out.
    EXPECT_THAT(Looks(), ElementsAre("first", "lock 1", "lock 2"));
}

} // namespace
