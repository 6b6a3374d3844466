/*
 * Tries out the places where carriers hand over or receive things, and the points and doors that
 * react to someone standing in them. A test usually spawns a station at one common place, loads
 * the player or another carrier, moves them in or out and lets time pass. Much of it concerns who
 * counts: the player, a worker, a customer, a car, or somebody destroyed while inside.
 */
#include "Content/Templates/Production.h"
#include "Content/Templates/Rooms.h"
#include "Root/Production/BrenloTrashController.h"
#include "Root/Production/Dispenser.h"
#include "Root/Production/StackerController.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Support/StationTest.h"

using namespace Root::Production;
using namespace Content::Templates;

namespace {

const Vec3 Here{10, 0, 0};

class ProductionPointsTest : public StationTest {
protected:
    /// A station for three parcels of the type "product".
    template <class Station>
    static Station& SpawnStation() {
        // Trigger, producer and product type are set in the callback, so the station is complete
        // when Spawn returns it.
        return Spawn<Station>(Here, [](Station& station) {
            AddTrigger(station.GetObject(), {2, 2});
            station.producer = AddItemGrid(station.GetObject(), {}, Parcel(), Vec3(0.3f), {1, 1}, 3);
            station.productType = "product";
        });
    }
};

} // namespace

TEST_F(ProductionPointsTest, AStackerTakesAnItemEveryTenthOfASecondUntilItIsFull) {
    auto& stacker = SpawnStation<StackerController>();
    Load(Hands(), "product", 5);
    StandAt(Here);
    Wait(0.1);
    EXPECT_EQ(stacker.producer->GetUsedSpace(), 1);
    Wait(1);
    // Five were carried and three fit.
    EXPECT_EQ(Hands().GetObjectsCountInHands(), 2);
    // The topmost of the three parcels lies two parcel heights up, 2 × 0.3 = 0.6.
    EXPECT_THAT(stacker.producer->FreeObjects(1).front()->Position(), IsAt(10, 0.6, 0));

    StandAt({});
    // Counted after stepping out, because the release just before made room while the player still
    // stood inside.
    const int carried = Hands().GetObjectsCountInHands();
    stacker.producer->FreeObjects(2);
    Wait(1);
    EXPECT_EQ(Hands().GetObjectsCountInHands(), carried);
}

TEST_F(ProductionPointsTest, SomeoneEmptyHandedInAStackerHoldsUpNobodyAlsoOnASlowMachine) {
    // One frame now lasts as long as the stacker's interval between two items, so a turn spent on
    // the empty-handed customer would cost the player a whole frame.
    frameSeconds = 0.1;
    auto& stacker = SpawnStation<StackerController>();
    SpawnCarrier(Here, Root::Tags::Customer);
    Frame(4);
    Load(Hands(), "product", 1);
    StandAt(Here);
    EXPECT_EQ(stacker.producer->GetUsedSpace(), 1);
}

TEST_F(ProductionPointsTest, AStackerOutlivesACarrierThatIsDestroyedInIt) {
    auto& stacker = SpawnStation<StackerController>();
    auto& customer = SpawnCarrier(Here, Root::Tags::Customer);
    // Gives the trigger time to notice the customer before it is destroyed, so that the stacker
    // has to cope with a carrier that is gone.
    Frame(4);
    customer.GetObject().Destroy();
    Load(Hands(), "product", 1);
    StandAt(Here);
    Wait(0.3);
    EXPECT_EQ(stacker.producer->GetUsedSpace(), 1);
}

TEST_F(ProductionPointsTest, ADispenserServesOnlyThoseItIsForWhoHaveRoom) {
    auto& dispenser = SpawnStation<Dispenser>();
    dispenser.canPlayerTake = true;
    dispenser.producer->Produce(2);
    // This carrier would accept anything, yet the dispenser is open to the player alone and must
    // pass it over.
    SpawnCarrier(Here).AllowedToAddTypes = "*";
    Load(Hands(), "hotdog", 1);
    StandAt(Here);
    Wait(1);
    // The hotdog in the player's hands keeps the parcels out; once it is freed, both follow.
    EXPECT_EQ(dispenser.producer->GetUsedSpace(), 2);

    Hands().FreeObjects("*", 1);
    Wait(1);
    EXPECT_EQ(Hands().GetObjectsCountInHands(), 2);
}

TEST_F(ProductionPointsTest, AWarehouseRestocksAndHandsOutNoMoreThanItsLimit) {
    auto& warehouse = SpawnStation<WarehouseManufacturerController>();
    Wait(2.5);
    EXPECT_EQ(warehouse.producer->GetUsedSpace(), 2);
    // Lowered while two parcels already lie there. At the earlier pace of two in 2.5 seconds, the
    // five seconds that follow would be enough for several more to be made and taken, yet the
    // player ends with one.
    warehouse.SetMaxCountToProduce(1);
    StandAt(Here);
    Wait(5);
    EXPECT_EQ(Hands().GetObjectsCountInHands(), 1);
    EXPECT_TRUE(warehouse.producer->IsFull());
}

TEST_F(ProductionPointsTest, ABinSwallowsWhatMayBeGivenUpAndCountsHotDogs) {
    Ref<TrashController> bin;
    Scenes::Build([&] { bin = AddBin(Scenes::Root(), Here); });
    auto& worker = SpawnCarrier(Here + Vec3(1, 0, 0));
    worker.AllowedToFreeTypes = "product";
    Load(worker, "product", 1);
    Load(Hands(), "hotdog", 2);
    const Ref<SceneObject> item = Hands().CarryObjects().front().Item;
    Wait(0.6);
    // The point is on before the player steps up, and goes off once the hotdogs are gone although
    // the worker nearby still carries something.
    EXPECT_TRUE(bin->interactionPoint->IsActive());

    StandAt(Here - Vec3(1, 0, 0));
    Wait(2);
    // The reference turns false because the hotdog was destroyed, not just taken out of the hands.
    EXPECT_FALSE(item);
    EXPECT_FALSE(bin->interactionPoint->IsActive());
    EXPECT_EQ(AchievementCount("hot-dog-to-trash-10"), 2);
    EXPECT_TRUE(worker.HaveCarryObjects());
}

TEST_F(ProductionPointsTest, AMinuteAtTheSpecialBinCountsHoweverItIsSplit) {
    frameSeconds = 0.1;
    Spawn<BrenloTrashController>(Here, [](auto& bin) { AddTrigger(bin.GetObject(), {2, 2}); });
    StandAt(Here);
    Wait(40);
    StandAt({});
    Wait(30);
    StandAt(Here);
    Wait(18);
    // 40 + 18 = 58 seconds inside. Had the 30 seconds away counted, the minute would be long over;
    // three more seconds inside complete it.
    EXPECT_EQ(AchievementCount("brenlo"), 0);
    Wait(3);
    EXPECT_EQ(AchievementCount("brenlo"), 1);
}

TEST_F(ProductionPointsTest, AnInteractionPointFollowsThePlayerUntilItIsAlwaysActive) {
    auto& point = AddInteractionPoint(Scenes::Root(), Here);
    std::vector<bool> changes;
    point.onChangeActiveEvent.Add(&point, [&](bool isActive) { changes.push_back(isActive); });
    SpawnCarrier(Here);
    Frame(4);
    // A carrier other than the player does not switch the point on.
    EXPECT_FALSE(point.IsActive());
    for (const Vec3& place : {Here, Vec3(0), Here})
        StandAt(place);
    point.SetAlwaysActive(true);
    StandAt({});
    // The three moves give on, off, on. Fixing the point while it is on changes nothing, so
    // neither that call nor the player's leaving is reported.
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true));
    EXPECT_TRUE(point.IsActive());
    EXPECT_FALSE(point.IsPlayerInside());
}

TEST_F(ProductionPointsTest, ADoorSwingsAwayFromTheFirstAndClosesBehindTheLast) {
    auto& door = AddDoor(Scenes::Root(), Here, 0, Country);
    // A panel's right axis has z = 0 when shut, 1 when it swung away from someone at negative z,
    // and -1 for the other side. The half second lets the swing finish.
    const auto expectTips = [&](float z) {
        Wait(0.5);
        for (const auto& panel : door.panels)
            EXPECT_NEAR(panel.transform->Right().z, z, 0.01);
    };
    SpawnCarrier(Here, Root::Tags::Car);
    // A car in the doorway does not open it.
    expectTips(0);
    StandAt(Here - Vec3(0, 0, 0.8f));
    expectTips(1);
    auto& worker = SpawnCarrier(Here + Vec3(0, 0, 0.8f));
    Frame(4);
    StandAt({});
    // The player has left, but the worker keeps the door open, still in the direction set by
    // whoever came first.
    expectTips(1);
    worker.GetObject().Destroy();
    // Being destroyed counts as leaving, so the door closes behind the worker too.
    expectTips(0);
    StandAt(Here + Vec3(0, 0, 0.8f));
    expectTips(-1);
}
