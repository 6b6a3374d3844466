/*
 * Checks the hot dog chain from grill to boxing table to drive-through, and the cooks who carry
 * goods between the stations. The fixture opens the scene and takes the three stations from the
 * kitchen. Tests then fill or empty their producers directly, put the player at a station with
 * StandAt, and let game time pass until a condition holds. Cooks appear just in the tests that
 * call HireCook, so elsewhere the stock that a test sets up is not carried off by them. Results
 * are mostly read back from the producers.
 */
#include "Content/Templates/CustomerCar.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Navigation/PathAgent.h"
#include "Root/KitchenProduction/HotDogsBucketController.h"
#include "Root/KitchenProduction/KitchenWorkersController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarPickupTask.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsBoxesWorkerTask.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsWorkerTask.h"
#include "Support/DinerTest.h"

namespace {

using namespace Root::KitchenProduction;
using Root::Npc::CustomerCar::CustomerCarController;
using Fetching = Root::Npc::Worker::Tasks::MoveHotDogsWorkerTask;
using Delivering = Root::Npc::Worker::Tasks::MoveHotDogsBoxesWorkerTask;

class KitchenTest : public DinerTest {
protected:
    void SetUp() override {
        Open();
        grill = kitchen->grills[0];
        boxing = kitchen->boxingTableController;
        hatch = kitchen->deliveryTableController;
    }

    // Takes the task from the table itself, so the car uses up a real place in its queue, then
    // overwrites the drawn order size with a fixed one. The result is used without a null check,
    // so a place must still be free.
    std::shared_ptr<DeliveryTableController::PickupTask> Queue(int boxes, const SceneObject& place) const {
        const auto task = hatch->TryGetPickupTask();
        task->BoxesCount = boxes;
        task->CarController = Content::Templates::CustomerCar()
                                  .Copy(place.Position(), FromYaw(90))
                                  .Get<CustomerCarController>();
        return task;
    }

    /// A worker whom nothing but the kitchen keeps busy.
    Worker& HireCook() {
        // The first hire creates the controller and later hires share it, so two cooks draw their
        // jobs from the same source.
        if (!cooks)
            cooks = Spawn<KitchenWorkersController>({}, [&](auto& it) { it.kitchenController = kitchen; });
        return Hire("cafe-worker-1", *cooks, worker->Position());
    }

    // Produces what is missing except for roomLeft places: with 6 places free and roomLeft 3 it
    // adds 3. roomLeft must not exceed the free space, or the amount turns negative.
    static void Fill(Root::Production::Producer& holder, int roomLeft = 0) {
        holder.Produce(holder.GetFreeSpace() - roomLeft);
    }

    Ref<GrillController> grill;
    Ref<HotDogsBoxingTableController> boxing;
    Ref<DeliveryTableController> hatch;
    // Stays null until the first HireCook.
    Ref<KitchenWorkersController> cooks;
};

TEST_F(KitchenTest, AGrillFillsUpToItsLevelsCapacityAtItsLevelsPace) {
    EXPECT_NEAR(SecondsUntil([&] { return grill->producer->GetUsedSpace() == 4; }), 12, 0.1);
    // Four hot dogs in 12 seconds is one every 3 seconds. Had the grill gone on past 4 during this
    // wait, the next measurement would come out shorter than 8 seconds, which is 4 more hot dogs
    // at 2 seconds each.
    Wait(10);
    BuyUpTo("grill-1", 2);
    EXPECT_NEAR(SecondsUntil([&] { return grill->producer->IsFull(); }), 8, 0.1);
    EXPECT_EQ(grill->producer->GetUsedSpace(), 8);
}

TEST_F(KitchenTest, TheBoxingTablePacksWhileMannedAndAFullBoxWaitsForRoom) {
    boxing->hotDogsProducer->Produce(5);
    Fill(*boxing->boxesProducer);
    EXPECT_EQ(boxing->boxesProducer->GetUsedSpace(), 8);
    // There are hot dogs to pack, but nobody stands at the table, so no box may be started.
    Wait(3);
    EXPECT_FALSE(boxing->Bucket());

    StandAt(boxing->interactionPoint->Position());
    // A box takes 4 hot dogs at 1.2 seconds each, which makes 4.8 seconds.
    EXPECT_NEAR(SecondsUntil([&] { return boxing->Bucket() && boxing->Bucket()->IsFull(); }), 4.8, 0.1);
    const auto box = boxing->Bucket();
    Wait(3);
    // The fifth hot dog stays on the table, because the full box cannot leave while all 8 places
    // for boxes are taken and no new box is begun.
    EXPECT_EQ(boxing->hotDogsProducer->GetUsedSpace(), 1);
    // Exactly one active hot dog must lie at each place of the box. A gap gives 0 and two hot dogs
    // on one spot give 2, so both fail.
    for (const auto& place : box->hotDogs) {
        const auto liesThere = [&](const SceneObject* child) {
            return child->IsActive() && Distance(child->Position(), place->Position()) < 0.01f;
        };
        EXPECT_EQ(std::ranges::count_if(box->hotDogsContainer->Children(), liesThere), 1);
    }

    boxing->boxesProducer->FreeObjects(1);
    ASSERT_TRUE(Eventually([&] { return !boxing->Bucket(); }, 1.3));
    // The box handed out is the very object that was packed, so it was moved and not replaced by a
    // copy. It also shows that the box stored last is taken first.
    EXPECT_EQ(boxing->boxesProducer->FreeObjects(1).front().Get(), &box->GetObject());
}

TEST_F(KitchenTest, TheSecondLevelsBringStaffAndLightTheirMarksAtOnce) {
    BuyUpTo("delivery-table", 2);
    Wait(1);
    // The test puts no player at either point, so the active colour has to come from the staff
    // that the purchase brings.
    for (const auto& point : {boxing->interactionPoint, hatch->interactionPointController}) {
        EXPECT_TRUE(point->IsActive());
        EXPECT_EQ(point->GetObject().FindInChildren<SpriteRenderer>()->color, point->activeColor);
    }
}

TEST_F(KitchenTest, TheDriveThroughServesTheFirstCarWhileMannedAndIsPaidWhenItsLastBoxLands) {
    const auto first = Queue(3, *hatch->firstCarPosition), second = Queue(1, *hatch->secondCarPosition);
    // Asks the car afresh on each call, since its destination changes once the first car is done.
    const auto goalOfSecond = [&] { return second->CarController->PathAgent()->Destination(); };
    hatch->boxesProducer->Produce(2);
    Wait(3);
    // With nobody at the counter the 2 boxes in stock stay there, and the first car still waits
    // for all 3.
    EXPECT_EQ(CounterOver(hatch->counterTablePosition), "3");
    EXPECT_EQ(goalOfSecond(), hatch->secondCarPosition->Position());

    StandAt(hatch->interactionPointController->Position());
    // Two boxes at 1.2 seconds each. The stock is then empty, so the counter stays at 3 - 2 = 1
    // until another box is produced.
    EXPECT_NEAR(SecondsUntil([&] { return first->AlreadyTakenCount == 2; }), 2.4, 0.1);
    Wait(3);
    EXPECT_EQ(CounterOver(hatch->counterTablePosition), "1");

    hatch->boxesProducer->Produce(1);
    ASSERT_TRUE(Eventually([&] { return first->HasAllBoxes(); }));
    // The car has all its boxes by count about half a second before the money appears, so the
    // payment must not be expected in the same frame.
    EXPECT_NEAR(SecondsUntil([&] { return hatch->moneyProducerController->Total() > 0; }), 0.5, 0.05);
    // Three boxes at 40 each.
    EXPECT_EQ(hatch->moneyProducerController->Total(), 120);
    EXPECT_EQ(goalOfSecond(), hatch->firstCarPosition->Position());
}

TEST_F(KitchenTest, ACarPaysOnceAlsoWithTwoBoxesInTheAir) {
    Queue(2, *hatch->firstCarPosition);
    hatch->boxesProducer->Produce(2);
    Frame(2);
    // Both calls fall in the same frame, so the second box leaves before the first has landed. The
    // car must pay 2 x 40 = 80 once; paying at each landing would give 160.
    hatch->GiveBoxToCar();
    hatch->GiveBoxToCar();
    Wait(1);
    EXPECT_EQ(hatch->moneyProducerController->Total(), 80);
}

TEST_F(KitchenTest, TheDriveThroughTakesAsManyCarsAsItHasPlacesForOneToFourBoxes) {
    hatch->GetObject().SetActive(false);
    // Switching the table off makes it report no free place, but TryGetPickupTask still gives out
    // tasks up to maxQueue, which the loop below relies on.
    EXPECT_FALSE(hatch->HaveFreePlace());
    // Room for 40 draws makes it very unlikely that one of the four order sizes never comes up:
    // about 1 in 25,000 if they are equally likely.
    hatch->maxQueue = 40;
    std::set<int> orders;
    for (int car = 0; car < 40; ++car)
        orders.insert(hatch->TryGetPickupTask()->BoxesCount);
    // The set drops repeats and sorts, so this proves that every size occurs and that none lies
    // outside 1 to 4.
    EXPECT_THAT(orders, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(hatch->TryGetPickupTask());
}

TEST_F(KitchenTest, ACookCarriesHotDogsToTheEmptiestTargetAndBoxesToTheDriveThrough) {
    // One hot dog at the till makes the empty boxing table the emptier target, so the cook's load
    // of 2 has to go there.
    till->hotDogsProducer->Produce(1);
    Fill(*grill->producer);
    const Worker& cook = HireCook();
    const auto job = NextJobOf<Fetching>(cook);
    ASSERT_TRUE(Eventually([&] { return job->IsCompleted; }));
    EXPECT_EQ(boxing->hotDogsProducer->GetUsedSpace(), 2);

    grill->SetEnabled(false);
    boxing->boxesProducer->Produce(3);
    EXPECT_TRUE(Eventually([&] { return hatch->boxesProducer->GetUsedSpace() == 3 && cook.IsFree(); }, 60));
}

TEST_F(KitchenTest, AJobEndsWhenTheGrillIsEmptiedBeforeTheCookHasTakenAny) {
    const Worker& cook = HireCook();
    for (const auto stage : {Root::Npc::Worker::Tasks::MoveHotDogsWorkerTaskState::GoingToGrill,
                             Root::Npc::Worker::Tasks::MoveHotDogsWorkerTaskState::WaitForGrill}) {
        // Each pass needs a full grill again, as the pass before it took all 4 hot dogs away.
        Fill(*grill->producer);
        const auto job = NextJobOf<Fetching>(cook);
        ASSERT_TRUE(Eventually([&] { return job->State == stage; }));
        grill->producer->FreeObjects(4);
        // A single frame has to be enough for the job to notice the empty grill, whether the cook
        // is still walking or already waiting.
        Frame();
        EXPECT_TRUE(job->IsCompleted);
    }
}

TEST_F(KitchenTest, GrillWorkIsDrawnTwiceAsOftenAsBoxWork) {
    Fill(*grill->producer);
    Fill(*boxing->boxesProducer);
    Worker& cook = HireCook();
    int grillJobs = 0;
    for (int i = 0; i < 300; ++i) {
        grillJobs += std::dynamic_pointer_cast<Fetching>(
                         NextJobOf<Root::Npc::Worker::Tasks::WorkerTask>(cook)) != nullptr;
        // Ending each job at once keeps the cook from carrying goods away, so both kinds of work
        // stay on offer for all 300 draws.
        cook.CompleteCurrentTask();
    }
    // Odds of 2 to 1 give 200 of 300. The spread of such a draw is about 8, so 25 allows for
    // roughly three times that.
    EXPECT_NEAR(grillJobs, 200, 25);
}

TEST_F(KitchenTest, NobodyIsSentWithALoadThatCouldNotBePutDown) {
    Fill(*grill->producer);
    Fill(*till->hotDogsProducer);
    // Three free places take one load of 2 and leave 1, which is too little for another load. The
    // second cook must therefore stay free, even while the first is still on the way.
    Fill(*boxing->hotDogsProducer, 3);
    Fill(*boxing->boxesProducer);
    hatch->GetObject().SetActive(false);
    const Worker& one = HireCook();
    const Worker& other = HireCook();
    Wait(40);
    EXPECT_EQ(boxing->hotDogsProducer->GetFreeSpace(), 1);
    EXPECT_TRUE(one.IsFree() && other.IsFree());

    // The till holds more than the boxing table ever can, and is served all the same.
    till->hotDogsProducer->FreeObjects(2);
    EXPECT_TRUE(Eventually([&] { return till->hotDogsProducer->IsFull(); }));
}

TEST_F(KitchenTest, NoCookIsHeldAtAFullDriveThroughAndNoBoxIsLostOrDoubled) {
    // Counts both stocks and the cook's hands, so a box on its way is not taken for a lost one.
    const auto boxes = [&](const Worker& cook) {
        return hatch->boxesProducer->GetUsedSpace() + boxing->boxesProducer->GetUsedSpace() +
               cook.CarryController().GetObjectsCountInHands();
    };
    // The player packs boxes, and nobody serves the cars.
    grill->SetEnabled(false);
    Fill(*hatch->boxesProducer);
    boxing->boxesProducer->Produce(2);
    Worker& cook = HireCook();
    Wait(20);
    EXPECT_TRUE(cook.IsFree());
    EXPECT_FALSE(cook.CarryController().HaveCarryObjects());

    // The drive-through fills up while the cook is on the way to it.
    hatch->boxesProducer->FreeObjects(2);
    const auto job = NextJobOf<Delivering>(cook);
    ASSERT_TRUE(Eventually([&] {
        return job->State == Root::Npc::Worker::Tasks::MoveHotDogsBoxesWorkerTaskState::MovingToDeliveryTable;
    }));
    // Takes back the two places that the cook set out for, so the boxes cannot be put down on
    // arrival.
    hatch->boxesProducer->Produce(2);
    // Counted after the last Produce, so those two boxes are part of both sums.
    const int before = boxes(cook);
    grill->SetEnabled(true);
    Fill(*grill->producer);
    // Hot dogs reaching the boxing table show that the cook got rid of the boxes and took up other
    // work.
    EXPECT_TRUE(Eventually([&] { return boxing->hotDogsProducer->GetUsedSpace() > 0; }, 90));
    ASSERT_TRUE(Eventually([&] { return cook.IsFree(); }, 30));
    EXPECT_EQ(boxes(cook), before);
}

} // namespace
