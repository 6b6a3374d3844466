/*
 * Follows customers through the shop and the toilets until they are gone, and checks which zones
 * they visit and where they appear. The fixture builds both zones, a first-map manager that refers
 * to them, and a parking line that supplies the point where passengers get out. Car makes a
 * parking task on that line, the manager turns it into customers, and RouteOf writes down their
 * tasks. Some tests narrow the manager's zones, switch a zone off, or send a customer off with a
 * task of their own.
 */
#include "Content/Templates/ParkingPlace.h"
#include "Content/Templates/Shop.h"
#include "Content/Templates/Toilets.h"
#include "Root/Npc/Customer/Tasks/CustomerGoToExitTask.h"
#include "Root/Npc/Customer/Tasks/CustomerProductShopTask.h"
#include "Root/Npc/CustomerCar/Tasks/CarParkingTask.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Production/Producer.h"
#include "Root/ShopProduction/Common/FirstMapCustomerManagementController.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/ShopWorkersController.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Root/ToiletProduction/ToiletQueueController.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "Root/UI/SceneUI/EmojiUIController.h"
#include "Support/PeopleTest.h"

namespace {

using namespace Root::Npc::Customer::Tasks;
using Root::Npc::CustomerCar::Tasks::CarParkingTask;
using Root::ShopProduction::Common::FirstMapCustomerManagementController;
using testing::ElementsAre;
using testing::HasSubstr;

const Vec3 CarDoor{-6, 0, 20};

/// The first map's shop and toilets with all their staff.
class CustomerRoutingTest : public PeopleTest {
protected:
    void Furnish(SceneObject& root) override {
        using namespace Content::Templates;
        BuyUpToLevel(8);
        shop = AddShop(root, SouthEast + Vec2(0, 10), Country).zone;
        toilets = AddToilets(root, SouthEast, Country, Extension::Without).zone;
        firstMap = AddCustomers<FirstMapCustomerManagementController>(root);
        firstMap->shopController = shop;
        firstMap->toiletController = toilets;
        // The object is switched off before the controller is added; the tests need the line just
        // for its generation point.
        line = root.AddChild("Line").SetActive(false).Add<Root::Parking::ParkingLineController>();
        line->passengersGenerationPoint = Spawn(CarDoor);
    }

    // No car is spawned for it: the task carries the line and the number of passengers that the
    // manager works from.
    std::shared_ptr<CarParkingTask> Car(int passengers) const {
        const auto car = std::make_shared<CarParkingTask>();
        car->ParkingLine = line;
        car->PassengerCount = passengers;
        return car;
    }

    /// The kinds of task that the customer does until it is gone.
    std::string RouteOf(Ref<Customer> customer) {
        std::string route;
        Customer::TaskPtr last;
        // Does the recording as a side effect of being polled. The customer is checked first,
        // because its reference turns false once the object is gone.
        const auto isGone = [&] {
            // The exchange returns the previous task, while the right side already refers to the
            // new one. They differ just once per task, so a task that lasts many polls is written
            // once.
            if (customer && customer->CurrentTask() && std::exchange(last, customer->CurrentTask()) != last)
                route += TaskOf<CustomerToiletTask>(*customer)        ? "toilet "
                         : TaskOf<CustomerProductShopTask>(*customer) ? "shop "
                                                                      : "home";
            return !customer;
        };
        EXPECT_TRUE(Eventually(isGone, 120));
        return route;
    }

    Ref<Root::ShopProduction::Store::ShopController> shop;
    Ref<Root::ToiletProduction::ToiletController> toilets;
    Ref<FirstMapCustomerManagementController> firstMap;
    Ref<Root::Parking::ParkingLineController> line;
};

TEST_F(CustomerRoutingTest, OnTheFirstMapAPassengerVisitsBothZonesInEitherOrder) {
    std::set<std::string> routes;
    // Which zone comes first is left to chance, so passengers are sent until both routes have been
    // seen. With even odds, 12 tries miss one of them about once in 2000 runs.
    for (int i = 0; i < 12 && routes.size() < 2; ++i) {
        const auto car = Car(1);
        const auto passengers = firstMap->TryCreateCustomers(car);
        ASSERT_EQ(passengers.size(), 1u);
        EXPECT_LE(Distance(passengers[0]->Position(), CarDoor), 1);
        routes.insert(RouteOf(passengers[0]));
        // The passenger has to be counted back in at its car, or the car would wait for it.
        EXPECT_EQ(car->ReturnPassengerCount, 1);
    }
    EXPECT_THAT(routes, ElementsAre("shop toilet home", "toilet shop home"));
}

// With the shop off, about half of 40 passengers draw it and are never created. That leaves around
// 20 with a spread of about 3, hence the bounds of 10 and 30. Once the toilet queue is off as
// well, nobody is created.
TEST_F(CustomerRoutingTest, AZoneThatRefusesCostsThePassengerOrSendsItHome) {
    shop->SetActive(false);
    const auto visit = Send<CustomerToiletTask>(toilets->TryGetAccessTask(), CarDoor);
    EXPECT_EQ(RouteOf(visit->CustomerController), "toilet home");

    // No other zone is tried for one who has drawn the shop.
    EXPECT_THAT(firstMap->TryCreateCustomers(Car(40)).size(),
                testing::AllOf(testing::Gt(10u), testing::Lt(30u)));

    toilets->toiletQueue->GetObject().SetActive(false);
    EXPECT_THAT(firstMap->TryCreateCustomers(Car(2)), testing::IsEmpty());
}

TEST_F(CustomerRoutingTest, ThePlainManagerSendsNobodyOnToTheShopOrToOneZoneTwice) {
    Scenes::Build([&] { AddCustomers(Scenes::Root()).customerZones = {shop, toilets}; });
    EXPECT_EQ(RouteOf(Send<CustomerTask>(shop->TryGetAccessTask(), CarDoor)->CustomerController),
              "shop toilet home");
    // The shop is in the manager's list and open, yet a customer who starts at the toilets goes
    // straight home.
    EXPECT_EQ(RouteOf(Send<CustomerTask>(toilets->TryGetAccessTask(), CarDoor)->CustomerController),
              "toilet home");
}

TEST_F(CustomerRoutingTest, APassengerOfTheTutorialCarSitsFiveSecondsAndLeavesTheStallDirty) {
    // With a single zone in the list the passenger cannot draw the shop.
    firstMap->customerZones = {toilets};
    const auto car = Car(1);
    car->IsToiletTrain = true;
    const auto passenger = firstMap->TryCreateCustomers(car).at(0);
    // The task becomes current only when a frame has passed, so TaskOf must not be asked earlier.
    Frame(2);
    const auto visit = TaskOf<CustomerToiletTask>(*passenger);

    ASSERT_TRUE(Eventually([&] { return visit->State == CustomerToiletTaskState::MakingShit; }));
    EXPECT_NEAR(SecondsUntil([&] { return visit->IsCompleted; }), 5, 0.05);
    EXPECT_TRUE(visit->ToiletStallController->IsDirty());
}

TEST_F(CustomerRoutingTest, TutorialShoppersComeAndGoAtTheEntryWhileTheShopIsOff) {
    shop->SetActive(false);
    const Vec3 entry = shop->shopEntryPoint->Position();
    // Takes the second of the two, so the call has to create both; at() throws if it did not.
    const auto shopper = firstMap->GenerateTrainShopCustomers(2).at(1);
    Vec3 lastSeen = shopper->Position();
    EXPECT_LE(Distance(lastSeen, entry), 1);

    // Each poll stores the position, and the comma then yields false so that polling goes on. When
    // the shopper is gone the left side ends it, and lastSeen keeps the place where it was last
    // alive.
    ASSERT_TRUE(Eventually([&] { return !shopper || (lastSeen = shopper->Position(), false); }, 120));
    EXPECT_LT(Distance(lastSeen, entry), 1);
}

TEST_F(CustomerRoutingTest, MoreTutorialShoppersThanTheLineHoldsAreAnError) {
    // The line holds 5, so the sixth request fails. The error comes after the first five shoppers
    // have been created, and they stay in the scene.
    EXPECT_THAT([&] { firstMap->GenerateTrainShopCustomers(6); },
                testing::ThrowsMessage<InvalidOperationError>(HasSubstr("Cannot generate shop train tasks")));
    EXPECT_EQ(Scenes::FindAll<Customer>().size(), 5u);
    EXPECT_EQ(Metrics("CustomersManagementController_GenerateTrainShopCustomers_NoTasks").size(), 1u);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ShopController_TryGetTrainTask_MaxQueueReached")));
}

TEST_F(CustomerRoutingTest, ACustomerWhomThePlayerBumpsShowsAnEmoji) {
    auto& customer = customers->customerTemplate.Copy({5, 0, 0}).Get<Customer>();
    Wait(0.5);
    const auto& emoji = WidgetOver<Root::UI::SceneUI::EmojiUIController>(customer.emojiLocation);
    EXPECT_FALSE(emoji.IsShown());
    // Puts the player half a unit from the customer at x = 5.
    StandAt({4.5f, 0, 0});
    EXPECT_TRUE(emoji.IsShown());
}

} // namespace
