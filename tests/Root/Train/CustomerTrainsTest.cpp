/*
 * Plays the toilet and shop tutorials from start to end, with passengers who arrive by car and a
 * player who is moved from place to place. The scene is put together by hand from bare objects,
 * and several roles often share one of them. Purchases start a tutorial, StayAt does the player's
 * work by waiting inside a trigger, and Reaches waits for the step that follows. The tests also
 * cover detours, such as too few dirty stalls or a car that lets nobody out, where a tutorial must
 * still come to its end.
 */
#include "Content/Sounds/Sources.h"
#include "Content/Templates/Production.h"
#include "Content/Templates/Tutorials.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Production/Dispenser.h"
#include "Root/ShopProduction/Common/FirstMapCustomerManagementController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"
#include "Root/ToiletProduction/TargetInsideCheckController.h"
#include "Root/ToiletProduction/ToiletQueueController.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "Root/Train/ShopTrainController.h"
#include "Root/Train/ToiletTrainController.h"
#include "Support/ForecourtTest.h"

using namespace Content::Templates;
using namespace Root::Production;
using namespace Root::ShopProduction::Store;
using namespace Root::ToiletProduction;
using namespace Root::Train;

namespace {

/// Bare toilets and a bare shop, with their tutorials. The shop's is not open until a test buys up to it.
class CustomerTrainsTest : public ForecourtTest {
protected:
    // The order matters: customers must exist before the cars are linked to it, and before
    // AddToilets and AddShop store their controllers in it.
    void Furnish(SceneObject& root) override {
        ForecourtTest::Furnish(root);
        BuyUpTo("toilet-room-1");
        customers = Spawn().Add<Root::ShopProduction::Common::FirstMapCustomerManagementController>();
        customers->customerTemplate = {"Customer", BuildCustomer};
        cars->parkingController->customersManagementController = customers;
        auto& line = Spawn().Add<Root::Parking::ParkingLineController>();
        // Cars stop and passengers appear at the same spot.
        line.carPosition = line.passengersGenerationPoint = Spawn({0, 0, 10});
        // The pile lies far from every place where the tests put the player, so what it holds can
        // be counted later.
        line.moneyProducer = AddMoneyPile(root, {0, 0, 50}, "line", Country);
        AddToilets(root);
        AddShop(root);
    }

    void AddToilets(SceneObject& root) {
        auto& zone = *(customers->toiletController = Spawn().Add<ToiletController>());
        zone.arrowTarget = Spawn();
        zone.toiletQueue = Spawn().Add<ToiletQueueController>();
        zone.toiletQueue->toiletController = zone;
        // Only two customers can wait in the queue.
        zone.toiletQueue->positions = {Spawn({0, 0, 16}), Spawn({0, 0, 14})};
        toilet = AddTutorial<ToiletTrainController>(root);
        toilet->player = player;
        toilet->toiletRoom = zone.arrowTarget;
        toilet->trash = AddBin(root, {-10, 0, 20});
        // The stalls are six apart and their triggers two wide, so the player works in one at a
        // time.
        toilet->toiletStalls = {AddStall({0, 0, 20}), AddStall({6, 0, 20})};
    }

    ToiletStallController& AddStall(Vec3 place) {
        SceneObject& object = AddTrigger(Spawn(place), {2, 2});
        auto& stall = object.Add<ToiletStallController>();
        stall.toiletController = customers->toiletController;
        // One checker serves as both zones, so the player counts as outside and inside at the same
        // time, and the tag set below applies to both.
        stall.insideZoneChecker = stall.outsideZoneChecker = object.Add<TargetInsideCheckController>();
        stall.outsideZoneChecker->targetTag = Root::Tags::Player;
        stall.shitPosition = stall.cleanProgressPosition = object;
        // The door and the blocking collider are one bare object without a collider, so nothing
        // keeps the player out.
        stall.door = stall.playerBlockCollider = Spawn(place);
        // The x of the stall is part of the name, so the two piles do not share one.
        stall.moneyProducer = AddMoneyPile(object, {0, 0, 30}, fmt::format("stall-{}", place.x), Country);
        auto& dispenser = object.Add<Dispenser>();
        // The dispenser hands out the stall's own trash. When the player takes the single piece,
        // the stall's producer is empty and the stall is clean.
        dispenser.producer = stall.trashProducer = AddParcels(object, 1);
        dispenser.productType = "toilet-trash";
        dispenser.canPlayerTake = true;
        return stall;
    }

    void AddShop(SceneObject& root) {
        shop = AddTutorial<ShopTrainController>(root);
        shop->player = player;
        shop->customerManagementController = customers;
        // The tutorial and the customers share one shop controller, so both see the same state of
        // the shop.
        shop->shopController = customers->shopController = Spawn().Add<ShopController>();
        shop->shopController->shopEntryPoint = Spawn({20, 0, 10});
        shop->shopController->storeCashierController = shop->storeCashierController = AddTill(root);

        auto& warehouse =
            *(shop->warehouseController =
                  AddTrigger(Spawn({30, 0, 20}), {2, 2}).Add<WarehouseManufacturerController>());
        warehouse.producer = AddParcels(warehouse.GetObject(), 4);
        // The table starts inactive, and OpenShop switches it on when a test needs the shop.
        auto& table =
            *(shop->productTableController =
                  AddTrigger(Spawn({20, 0, 20}).SetActive(false), {2, 2}).Add<ProductTableController>());
        // Both must carry the same name, or the boxes from the warehouse would not fit the table.
        table.storeType = warehouse.productType = "product";
        for (const float x : {19.f, 21.f})
            table.slots.push_back({AddParcels(table.GetObject(), 3), Spawn({x, 0, 18})});
    }

    StoreCashierController& AddTill(SceneObject& root) {
        auto& till = Spawn().Add<StoreCashierController>();
        till.structureId = "shop-cashier";
        // The first customer's place and the counter are the same object, and the second customer
        // waits two units away.
        till.firstCustomersPosition = till.counterTablePosition = Spawn({26, 0, 12});
        till.secondCustomersPosition = Spawn({26, 0, 10});
        till.interactionPointController = AddInteractionPoint(root, {26, 0, 14});
        till.lookPosition = till.interactionPointController->GetObject();
        // Out of the player's reach, so the takings stay in the pile until they are checked.
        till.moneyProducerController = AddMoneyPile(root, {26, 0, 50}, "till", Country);
        till.cashRegisterSong = Content::Sounds::AddTillSource(till.GetObject());
        return till;
    }

    static ProducerGrid& AddParcels(SceneObject& parent, int capacity) {
        return AddItemGrid(parent, {}, Parcel(), Vec3(0.3f), {1, 1}, capacity);
    }

    // Builds one customer each time the template is used, with only what walking, carrying and
    // being touched by triggers requires.
    static void BuildCustomer(SceneObject& object) {
        object.SetTag(Root::Tags::Customer).Add<Root::Npc::Customer::CustomerController>();
        object.Add<Root::Npc::Worker::WorkerCarryController>().itemsRoot = object;
        object.Add<WalkAgent>();
        object.Add<Collider>().SetCapsule(0.3f, 1.8f, {0, 0.9f, 0});
        object.Add<RigidBody>().isKinematic = true;
    }

    // Stops 0.8 short of the middle, which is still inside a trigger two units wide.
    void StayAt(const Component& place, double seconds) {
        StandAt(place.Position() - Vec3(0, 0, 0.8f));
        Wait(seconds);
    }

    // Accepts any later step as well, because a tutorial can pass through a step between two
    // checks.
    bool Reaches(const IBaseTrainController& train, int step) {
        return Eventually([&] { return train.CurrentStep() >= step; }, 60);
    }

    // The toilet tutorial is removed first so that it does not run beside the shop's. The table
    // must be active before the purchase starts the tutorial. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    void OpenShop() {
        toilet->GetObject().Destroy();
        shop->productTableController->GetObject().SetActive(true);
        Frame();
        BuyUpTo("shop-warehouse");
        ASSERT_TRUE(Reaches(*shop, 2));
    }

    Ref<Root::ShopProduction::Common::FirstMapCustomerManagementController> customers;
    Ref<ToiletTrainController> toilet;
    Ref<ShopTrainController> shop;
};

} // namespace

TEST_F(CustomerTrainsTest, TheToiletTutorialHasTwoStallsCleaned) {
    BuyUpTo("parking-1");
    ASSERT_TRUE(Reaches(*toilet, 3));
    Frame();
    // One arrow for each dirty stall, and cleaning a stall takes its arrow away.
    EXPECT_EQ(toilet->GetActiveArrowsCount(), 2);
    StayAt(*toilet->toiletStalls[0], 0.5);
    EXPECT_EQ(toilet->GetActiveArrowsCount(), 1);
    StayAt(*toilet->toiletStalls[1], 0.5);
    EXPECT_EQ(toilet->CurrentStep(), 4);
    StayAt(*toilet->trash, 2);
    // A finished tutorial is stored as level 1 of its own structure.
    EXPECT_EQ(Structure("train-toilet").CurrentLevel, 1);
}

TEST_F(CustomerTrainsTest, TheToiletTutorialEndsAlsoWhenTwoStallsAreNeverDirtyAtOnce) {
    const auto& onlyStall = *toilet->toiletStalls[0];
    // With a single stall left, two can never be dirty together, so the usual condition for going
    // on is never met.
    toilet->toiletStalls[1]->GetObject().SetActive(false);
    BuyUpTo("parking-1");
    for (int passenger = 0; passenger < 2; ++passenger) {
        ASSERT_TRUE(Eventually([&] { return onlyStall.IsDirty(); }, 60));
        EXPECT_GE(toilet->CurrentStep(), 2);
        // Each round cleans the stall and empties the hands into the bin. Two rounds have to be
        // enough.
        StayAt(onlyStall, 0.5);
        StayAt(*toilet->trash, 1);
    }
    EXPECT_TRUE(toilet->IsTrainPassed());
}

TEST_F(CustomerTrainsTest, TheToiletTutorialSendsAnotherCarForOneThatLetNobodyOut) {
    auto& places = customers->toiletController->toiletQueue->maxQueue;
    // A queue without places keeps passengers in their car. The reference changes the live limit,
    // so it can be raised again later.
    places = 0;
    BuyUpTo("parking-1");
    Wait(30);
    EXPECT_EQ(toilet->CurrentStep(), 1);
    // The line has earned its 10, so a car did come and pay although the tutorial stayed at step
    // 1.
    EXPECT_EQ(Scenes::FindFirst<Root::Parking::ParkingLineController>()->moneyProducer->Total(), 10);
    places = 2;
    // The first car is of no more use, so this step can be reached only with the passengers of
    // another one.
    EXPECT_TRUE(Reaches(*toilet, 3));
}

TEST_F(CustomerTrainsTest, TheShopTutorialHasTwoCustomersServed) {
    OpenShop();
    StayAt(*shop->warehouseController, 3);
    // The warehouse holds up to four boxes, but during the tutorial the player gets no more than
    // two, however long they stay.
    EXPECT_EQ(Hands().GetObjectsCountInHands(), 2);
    StayAt(*shop->productTableController, 1);
    ASSERT_TRUE(Reaches(*shop, 5));
    // Without the player at the till nobody is served, so waiting alone must not end the tutorial.
    Wait(10);
    EXPECT_FALSE(shop->IsTrainPassed());
    StayAt(*shop->storeCashierController->interactionPointController, 10);
    EXPECT_TRUE(shop->IsTrainPassed());
    // The takings from both customers together.
    EXPECT_EQ(shop->storeCashierController->moneyProducerController->Total(), 60);
    StayAt(*shop->warehouseController, 5);
    // The limit of two ends with the tutorial, and the hands fill to their full capacity.
    EXPECT_EQ(Hands().GetObjectsCountInHands(), Hands().capacity);
}

TEST_F(CustomerTrainsTest, TheShopTutorialEndsAlsoWhenBoxesAreCarriedOneByOne) {
    OpenShop();
    for (int box = 0; box < 4; ++box) {
        StandAt(shop->warehouseController->Position());
        // Leaves as soon as there is something to carry, so the hands do not fill up to two.
        ASSERT_TRUE(Eventually([&] { return player->HaveCarryObjects(); }, 2));
        StayAt(*shop->productTableController, 1);
    }
    // The table has been stocked in four trips, yet the step has not changed. The longer stay at
    // the warehouse below lets the tutorial go on.
    EXPECT_EQ(shop->CurrentStep(), 2);
    StayAt(*shop->warehouseController, 3);
    StayAt(*shop->storeCashierController->interactionPointController, 20);
    EXPECT_TRUE(shop->IsTrainPassed());
}
