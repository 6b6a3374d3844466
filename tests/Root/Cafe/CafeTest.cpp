/*
 * Follows customers and workers through the cafe: ordering at the till, finding a clean seat,
 * eating, and clearing what is left. Tests send customers with a fixed order or soil tables
 * directly, then wait for a task to change state. The state is shared by the till's stock, the
 * tables' food and trash producers and the seat status, so a test that changes one of them steers
 * the next step of a visit.
 */
#include "Root/Cafe/CafeTableController.h"
#include "Root/Npc/Worker/Tasks/MoveFromProducerWorkerTask.h"
#include "Root/UI/SceneUI/SceneFollowUIController.h"
#include "Support/DinerTest.h"

namespace {

using namespace Root::Cafe;
using namespace Root::Npc::Customer::Tasks;
using Clearing = Root::Npc::Worker::Tasks::MoveFromProducerWorkerTask;
using enum CafeTableSeatPlaceStatus;
using enum CustomerCafeTaskState;

class CafeTest : public DinerTest {
protected:
    std::shared_ptr<CustomerCafeTask> SendOne(int hotDogs) {
        const auto visit = Send<CustomerCafeTask>(cafe->TryGetAccessTask(), {-8, 0, 13});
        // Overwrites the size that the cafe chose, which is between two and four, so that stock
        // and payment can be worked out.
        visit->HotDogsCount = hotDogs;
        return visit;
    }

    CafeTableController& Table(std::size_t index) const { return *cafe->Tables().at(index); }

    /// As after a meal, without the eating.
    void Soil(std::size_t index, int leftovers) const {
        // Trash and seat status are set together, since removing the last leftovers is what makes
        // the seats free again.
        Table(index).trashProducer->Produce(leftovers);
        for (const auto& seat : Table(index).seats)
            seat->ChangeState(Dirty);
    }
};

TEST_F(CafeTest, ACustomerPaysWithTheLastHotDogAndWaitsAtTheTillForASeat) {
    Soil(0, 1);
    Soil(1, 1);
    till->hotDogsProducer->Produce(4);
    const auto& noSeats = WidgetOver<Root::UI::SceneUI::SceneFollowUIController>(till->counterTablePosition);
    const auto visit = SendOne(3);
    ASSERT_TRUE(Eventually([&] { return visit->AlreadyTakenCount == 1; }));
    // Measures the gap between the first and second hot dog, so the walk to the till does not
    // count.
    EXPECT_NEAR(SecondsUntil([&] { return visit->AlreadyTakenCount == 2; }), 1.7, 0.05);
    EXPECT_EQ(CounterOver(till->counterTablePosition), "1");
    EXPECT_EQ(till->moneyProducerController->Total(), 0);
    EXPECT_FALSE(noSeats.IsShown());

    Wait(10);
    EXPECT_EQ(CounterOver(till->counterTablePosition), "hidden");
    // The order is complete but both tables are dirty, so the sign for missing seats replaces the
    // counter and the customer stays at the till.
    EXPECT_TRUE(noSeats.IsShown());
    EXPECT_EQ(visit->State, WaitingForOrder);

    // The search for a seat needs nobody at the till.
    till->interactionPointController->SetAlwaysActive(false);
    Table(1).trashProducer->FreeObjects(1);
    ASSERT_TRUE(Eventually([&] { return visit->State == GoingToTable; }, 2.1));
    EXPECT_EQ(visit->SeatPlace, Table(1).seats[0]);
    EXPECT_FALSE(noSeats.IsShown());
    // Three hot dogs at 8 each, paid although the customer took them while no seat was free. One
    // of the four made is left over.
    EXPECT_EQ(till->moneyProducerController->Total(), 24);
    EXPECT_EQ(till->hotDogsProducer->GetUsedSpace(), 1);
}

TEST_F(CafeTest, AMealNeedsAFullTableAndLeavesItDirtyUntilItIsCleared) {
    till->hotDogsProducer->Produce(8);
    const auto first = SendOne(4);
    ASSERT_TRUE(Eventually([&] { return first->State == Eating; }));
    auto& table = first->SeatPlace->GetObject().Parent()->Get<CafeTableController>();
    // One customer fills only half the table. Ten seconds would be enough for three hot dogs, yet
    // all four must still lie there.
    Wait(10);
    EXPECT_TRUE(first->CustomerController->IsSitting);
    EXPECT_EQ(table.foodProducer->GetUsedSpace(), 4);

    const auto second = SendOne(4);
    ASSERT_TRUE(Eventually([&] { return second->State == Eating; }));
    EXPECT_EQ(second->SeatPlace, table.seats[1]);
    // Eight hot dogs, each after a little more than 3 s.
    EXPECT_NEAR(SecondsUntil([&] { return first->IsCompleted && second->IsCompleted; }), 25.5, 1.5);
    EXPECT_TRUE(table.trashProducer->IsFull());

    const auto guest = first->CustomerController;
    EXPECT_FALSE(guest->IsSitting || cafe->CanHandleCustomer(*guest));
    // The guest is held by a Ref, which turns false once the customer has been destroyed.
    ASSERT_TRUE(Eventually([&] { return !guest; }));

    const auto chair = table.seats[0];
    const auto isTurnedTo = [&](Vec3 euler) {
        // Compares the directions faced, not the angles, because the same rotation can be written
        // with different Euler angles.
        return Distance(chair->Rotation() * Axis::Forward, FromYaw(euler.y) * Axis::Forward) < 0.01f;
    };
    // The full trash is two pieces. With one gone the chair stays dirty and turned away; only the
    // second frees it.
    table.trashProducer->FreeObjects(1);
    Wait(1);
    EXPECT_TRUE(chair->Status() == Dirty && isTurnedTo(chair->rotationWhenDirty));
    table.trashProducer->FreeObjects(1);
    Wait(1);
    EXPECT_TRUE(chair->Status() == Free && isTurnedTo(chair->rotationWhenFree));
}

TEST_F(CafeTest, TakesNoMoreOrdersThanItsLineHoldsAndNoneWithoutATill) {
    std::set<int> orders;
    for (int i = 0; i < 30; ++i) {
        const auto visit = std::static_pointer_cast<CustomerCafeTask>(cafe->TryGetAccessTask());
        orders.insert(visit->HotDogsCount);
        // Customers on their way to a table no longer stand in the line. Of the thirty, two still
        // do, so three more fit and the sixth is refused.
        visit->State = i < 28 ? GoingToTable : WaitingForOrder;
    }
    EXPECT_THAT(orders, testing::ElementsAre(2, 3, 4));

    till->GetObject().SetActive(false);
    EXPECT_FALSE(cafe->TryGetAccessTask());
    till->GetObject().SetActive(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cafe->TryGetAccessTask());
    EXPECT_FALSE(cafe->CanAssignTask() || cafe->TryGetAccessTask());
}

TEST_F(CafeTest, AWorkerClearsTablesUntilItIsFullAndComesBackForTheRest) {
    kitchen->grills[0]->SetEnabled(false);
    Soil(0, 1);
    Soil(1, 2);
    // Standing 1.5 units from the second table makes it the nearer one, which decides the first
    // stop.
    worker->GetObject().SetPosition(Flat(Table(1).Position()) + Axis::Forward * 1.5f);
    foreman->SetEnabled(true);
    const auto job = NextJobOf<Clearing>(*worker);
    EXPECT_EQ(job->Producers.size(), 2u);
    EXPECT_EQ(job->NextProducer, Table(1).trashProducer) << "the nearer one";

    const Worker& other = Hire("cafe-worker-1", *foreman, {-5, 0, 0});
    Wait(0.5);
    // One clearing job covers both tables, so the second worker gets none.
    EXPECT_TRUE(other.IsFree());

    ASSERT_TRUE(Eventually([&] { return job->IsCompleted; }));
    // The two leftovers of the nearer table fill the worker. The job ends after they are put away,
    // and the other table has to wait for a later job.
    EXPECT_TRUE(Table(1).FirstSeat(Free) && !Table(0).FirstSeat(Free));
    EXPECT_FALSE(worker->CarryController().HaveCarryObjects());
    EXPECT_TRUE(Eventually([&] { return bool(Table(0).FirstSeat(Free)); }));
}

} // namespace
