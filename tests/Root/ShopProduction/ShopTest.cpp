/*
 * Runs the shop as a whole: customers get visits from it, wait at a table or the till, and pay,
 * while workers carry boxes from the warehouse to the tables. Tests either stock tables directly
 * or let the player or a worker do it, then advance time until a visit or job reaches a state.
 * Visits are limited by the line at the till and by the waiting places at the tables, and
 * restocking jobs by what the tables lack.
 */
#include "Content/Templates/Shop.h"

#include "Content/Templates/Production.h"
#include "Root/KitchenProduction/GrillController.h"
#include "Root/Npc/Customer/Tasks/CustomerHotDogsTask.h"
#include "Root/Npc/Customer/Tasks/CustomerProductShopTask.h"
#include "Root/Production/ProducerFixed.h"
#include "Root/Production/WarehouseManufacturerController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/ShopManager.h"
#include "Root/ShopProduction/Store/ShopWorkersController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"
#include "Support/PeopleTest.h"

namespace {

using namespace Root::ShopProduction::Store;
using namespace Root::Npc::Customer::Tasks;
using Root::ItemTypes::Product;
using testing::ElementsAre;
using testing::HasSubstr;
using Restocking = Root::Npc::Worker::Tasks::MoveBoxesOnTablesWorkerTask;

/// The whole shop: a cashier who takes 30 a second, four tables of two slots, and a worker who carries two
/// boxes but is given no work until a test says so.
class ShopTest : public PeopleTest {
protected:
    void Furnish(SceneObject& root) override {
        // The structures are bought before the shop is built.
        BuyUpToLevel(8);
        const auto built = Content::Templates::AddShop(root, SouthEast, Country);
        shop = built.zone;
        till = shop->storeCashierController;
        foreman = built.workers;
        // Kept off so that no job starts by itself; NextJobOf switches it on.
        foreman->SetEnabled(false);
        worker = shop->GetObject().FindInChildren<Worker>(Inactive::Include);
        AddCustomers(root);

        // Created inactive, so its fields are set before it ever runs, and the shop sells no hot
        // dogs until a test activates it.
        grill = root.AddChild("Grill").SetActive(false).Add<Root::KitchenProduction::GrillController>();
        grill->structureId = "shop-cashier";
        grill->producer = Content::Templates::AddItemPlaces(grill->GetObject(), {}, {});
    }

    /// The first is the nearest to the warehouse, then come the third, the fourth and the second.
    ProductTableController& Table(std::size_t index) const { return *foreman->tables.at(index); }

    void Stock(std::size_t table, std::size_t slots = 2) const {
        // Puts goods straight into the slots without a box, three to a slot, which is what one box
        // holds. A table has two slots, so the default fills it.
        for (auto& slot : std::span(Table(table).slots).first(slots))
            dynamic_cast<Root::Production::ProducerFixed&>(*slot.producer).Produce(3, Parcel());
    }

    template <class Visit>
    std::shared_ptr<Visit> SendOne() {
        // The shop decides which kind of visit comes next. Unwanted ones are completed at once to
        // give back their place in the line, for at most four tries. Call this only while the shop
        // still has a visit to give.
        auto task = shop->TryGetAccessTask();
        for (int tries = 0; tries < 4 && !std::dynamic_pointer_cast<Visit>(task); ++tries) {
            task->Complete();
            task = shop->TryGetAccessTask();
        }
        return Send<Visit>(task, shop->shopEntryPoint->Position());
    }

    std::string Counter() const { return CounterOver(till->counterTablePosition); }

    std::shared_ptr<Restocking> NextJobOf(const Worker& restocker) {
        // Stays on afterwards, so a test that wants no further jobs has to switch it off again.
        foreman->SetEnabled(true);
        return PeopleTest::NextJobOf<Restocking>(restocker);
    }

    std::vector<int> TablesOf(const Restocking& job) const {
        std::vector<int> indices;
        for (const auto& table : job.Tables)
            indices.push_back(int(std::ranges::find(foreman->tables, table) - foreman->tables.begin()));
        // A table the foreman does not know would show up as the number of tables.
        return indices;
    }

    Ref<ShopController> shop;
    Ref<StoreCashierController> till;
    Ref<ShopWorkersController> foreman;
    Ref<Worker> worker;
    Ref<Root::KitchenProduction::GrillController> grill;
};

TEST_F(ShopTest, EachBoxFillsASlotWithThreeGoodsAndACustomerTakesThemAsOne) {
    ProductTableController& table = Table(0);
    Load(Hands(), Product, 4);
    // Boxes leave the hands from the top, so this one is unpacked first and must be gone
    // afterwards.
    const auto topBox = Hands().CarryObjects().back().Item;
    StandAt(table.Position());
    ASSERT_TRUE(Eventually([&] { return table.GetProductsCount() == 1; }));
    EXPECT_NEAR(SecondsUntil([&] { return table.GetProductsCount() == 2; }), 0.2, 0.03);
    Wait(1);
    EXPECT_EQ(Hands().GetObjectsCountInHands(), 2);
    EXPECT_FALSE(topBox);
    EXPECT_EQ(table.slots[1].producer->GetObject().Children().size(), 3u);

    // The player still holds two boxes and would refill the slot as soon as something is taken, so
    // they step away first.
    StandAt({});
    const SceneObject& product = *table.TryTakeItem();
    EXPECT_EQ(table.GetFreeSpace(), 1);
    // The other two goods of the slot hang on the one that is handed out, and half a second later
    // they are gone.
    EXPECT_EQ(product.Children().size(), 2u);
    Wait(0.6);
    EXPECT_EQ(product.Children().size(), 0u);
    EXPECT_TRUE(table.TryTakeItem());
    EXPECT_FALSE(table.TryTakeItem());
}

TEST_F(ShopTest, ATableWithoutModelsShowsTheBoxItself) {
    Table(0).transformModels.clear();
    Load(Hands(), Product, 1);
    StandAt(Table(0).Position());
    Wait(1);
    const auto isBox = testing::Pointee(testing::Property(&SceneObject::Name, "Parcel"));
    // With no models to show, the box stands in for each of the three goods.
    EXPECT_THAT(Table(0).slots[0].producer->GetObject().Children(), ElementsAre(isBox, isBox, isBox));
}

TEST_F(ShopTest, ACustomerWaitsAtAnEmptyTableThenQueuesAndPays) {
    const auto visit = SendOne<CustomerProductShopTask>();
    const auto customer = visit->CustomerController;
    Wait(15);
    EXPECT_LT(Distance(customer->Position(), visit->CustomerWaitSlot->pickupPoint->Position()), 0.1);
    // The waiting customer occupies one of the table's two places until there is something to
    // take.
    EXPECT_EQ(visit->ProductTableController->GetFreeCustomerSlots(), 1);

    // Every table is stocked because the test does not know which one the customer was given.
    for (std::size_t table = 0; table < 4; ++table)
        Stock(table, 1);
    Frame();
    EXPECT_EQ(customer->CarryController().GetObjectsCountInHands(), 1);
    EXPECT_EQ(visit->ProductTableController->GetFreeCustomerSlots(), 2);

    ASSERT_TRUE(Eventually([&] { return visit->IsCompleted; }));
    EXPECT_GT((customer->Rotation() * Axis::Forward).z, 0.8) << "faces the till";
    // The three goods of a slot are sold as one product for 30.
    EXPECT_EQ(till->moneyProducerController->Total(), 30);
    EXPECT_EQ(till->GetCurrentCustomersCount(), 0);
    EXPECT_EQ(Counter(), "hidden");
}

TEST_F(ShopTest, StockedTablesAreBookedFirstAndNoMoreVisitsThanTheLineHolds) {
    Stock(2, 1);
    const auto one = SendOne<CustomerProductShopTask>(), other = SendOne<CustomerProductShopTask>();
    EXPECT_EQ(one->ProductTableController.Get(), &Table(2));
    // Both go to the only stocked table although it has goods for one of them; its two waiting
    // places are what limits the booking.
    EXPECT_EQ(other->ProductTableController.Get(), &Table(2));
    EXPECT_NE(one->CustomerWaitSlot, other->CustomerWaitSlot);
    EXPECT_EQ(shop->GetFreeTables().size(), 3u);

    // With the two visits under way, three more make five, the length of the line. The sixth is
    // refused until one of them ends.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shop->TryGetAccessTask());
    EXPECT_FALSE(shop->TryGetAccessTask());
    EXPECT_TRUE(log.Has("Shop active task count more than max queue"));

    ASSERT_TRUE(Eventually([&] { return one->IsCompleted || other->IsCompleted; }));
    EXPECT_TRUE(shop->TryGetAccessTask());
}

TEST_F(ShopTest, OnlyARefusalToTheTutorialIsAnErrorAndAMetric) {
    const auto expectRefusal = [&](const char* logged, const char* reason) {
        // The second call runs only if the first was refused too. Both refusals are logged, hence
        // the count of 2, but only the call with true adds a metric and an error.
        EXPECT_FALSE(shop->TryGetShopAccessTask(false) || shop->TryGetShopAccessTask(true));
        EXPECT_EQ(log.Count(logged), 2);
        EXPECT_EQ(Metrics(reason).size(), 1u);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(reason)));
    };
    shop->SetActive(false);
    EXPECT_FALSE(shop->TryGetAccessTask());
    EXPECT_TRUE(log.Has("Shop _isActive = false"));
    shop->SetActive(true);

    // The tables have 4 × 2 = 8 waiting places. A line of nine makes them the limit instead of the
    // till.
    till->maxQueue = 9;
    for (int slot = 0; slot < 8; ++slot)
        shop->TryGetAccessTask();
    EXPECT_FALSE(shop->CanAssignTask());
    expectRefusal("Have no free tasks in shop, free tables count: 0",
                  "ShopController_TryGetTrainTask_NoFreeTasks");

    till->GetObject().SetActive(false);
    expectRefusal("Shop is not active in hierarchy", "ShopController_TryGetTrainTask_CashierNotActive");
    EXPECT_THROW(ShopManager::FindShop(2), InvalidOperationError);
}

TEST_F(ShopTest, WhileAGrillWorksHotDogsAreHandedOverOneByOneAndPaidForAtTheEnd) {
    EXPECT_FALSE(shop->HaveHotDogsTask());
    grill->GetObject().SetActive(true);
    const auto order = SendOne<CustomerHotDogsTask>();
    // Fixes the size of the order, so that the counter and the final sum are known.
    order->HotDogsCount = 3;
    Wait(15);
    EXPECT_EQ(Counter(), "3");

    till->hotDogsProducer->Produce(2);
    Wait(5);
    // Two of three were handed over, and nothing is paid until the order is complete.
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(till->moneyProducerController->Total(), 0);

    till->hotDogsProducer->Produce(2);
    // One hot dog is missing and the cashier hands over one a second, so a little over a second
    // has to do.
    ASSERT_TRUE(Eventually([&] { return order->IsCompleted; }, 1.1));
    EXPECT_EQ(Counter(), "hidden");
    // 3 × 30. Four were made, and the fourth stays behind.
    EXPECT_EQ(till->moneyProducerController->Total(), 90);
    EXPECT_EQ(order->CustomerController->CarryController().GetObjectsCountInHands(), 3);
    EXPECT_EQ(till->GetCurrentCustomersCount(), 0);
}

TEST_F(ShopTest, TablesAreRestockedByWaitingCustomerThenLongestUnservedThenNearest) {
    const auto nextTables = [&] {
        const auto job = NextJobOf(*worker);
        const auto tables = TablesOf(*job);
        // Closes the job without carrying anything, so the table stays empty but now counts as the
        // one served last.
        job->Workspace->CompleteTask(job->Id);
        worker->CompleteCurrentTask();
        return tables;
    };
    EXPECT_THAT(nextTables(), ElementsAre(0));
    // By distance the order is 0, 2, 3, 1. Table 0 was just served, so the nearest of the others
    // follows.
    EXPECT_THAT(nextTables(), ElementsAre(2));
    // Marks a customer as waiting there, which outranks that this table was served a moment ago.
    Table(2).slots[1].isFree = false;
    EXPECT_THAT(nextTables(), ElementsAre(2));
    Table(2).slots[1].isFree = true;
    // Table 3 would be next; switched off, it is skipped in favour of table 1.
    Table(3).GetObject().SetActive(false);
    EXPECT_THAT(nextTables(), ElementsAre(1));
    // Every active table has had its turn, and table 0 has waited longest.
    EXPECT_THAT(nextTables(), ElementsAre(0));
}

TEST_F(ShopTest, AWorkerLoadsWhatItCanForItsTablesWhichNoOtherIsGiven) {
    const Worker& farther = Hire("shop-worker-1", *foreman, {-5, 0, 0});
    Stock(0, 1);
    Stock(1, 1);
    Stock(3);
    const auto job = NextJobOf(*worker);
    EXPECT_TRUE(farther.IsFree());
    EXPECT_THAT(TablesOf(*job), ElementsAre(0, 2));
    // Table 0 lacks one box and table 2 lacks two. The worker can carry only two of these three.
    EXPECT_EQ(job->MaxBoxesCount, 3);

    const auto smallJob = NextJobOf(farther);
    // Tables 0 and 2 are already promised and table 3 is full, which leaves table 1 for the other
    // worker.
    EXPECT_THAT(TablesOf(*smallJob), ElementsAre(1));
    foreman->SetEnabled(false);
    ASSERT_TRUE(Eventually([&] { return job->IsCompleted && smallJob->IsCompleted; }, 40));
    // Four slots were empty and three boxes were brought, so table 2 keeps one gap.
    EXPECT_EQ(std::tuple(Table(0).GetFreeSpace(), Table(1).GetFreeSpace(), Table(2).GetFreeSpace()),
              std::tuple(0, 0, 1));
    EXPECT_EQ(smallJob->State, Restocking::TaskState::UnpackProducts) << "it took one box only";
}

TEST_F(ShopTest, AWorkerWhoseTableWasFilledTriesOthersBeforeTheBin) {
    const auto job = NextJobOf(*worker);
    ASSERT_TRUE(Eventually([&] { return job->State == Restocking::TaskState::GoingToTables; }));
    // Filled while the worker is on the way with two boxes. Only one slot at table 1 remains, so
    // one box goes there and the other to the bin.
    Stock(0);
    Stock(1, 1);
    Stock(2);
    Stock(3);

    ASSERT_TRUE(Eventually([&] { return job->State == Restocking::TaskState::GoingToTrash; }));
    EXPECT_EQ(Table(1).GetFreeSpace(), 0);
    EXPECT_EQ(worker->CarryController().GetObjectsCountInHands(), 1);
    ASSERT_TRUE(Eventually([&] { return job->IsCompleted; }));
    EXPECT_FALSE(worker->CarryController().HaveCarryObjects());
}

} // namespace
