/*
 * Runs a toilet zone with customers, a player and hired cleaners, and checks who may use or clean
 * a stall at any time. A visit starts as a task taken from the zone, goes through the queue if
 * need be and ends at a stall, which every second use leaves dirty. Soil brings stalls into that
 * state without any visitors. Dirt is tied to the trash in a stall's producer, so taking the
 * trash, by whatever hand, makes the stall usable again.
 */
#include "Content/Templates/Toilets.h"

#include "Root/Npc/Worker/Tasks/CleanToiletsWorkerTask.h"
#include "Root/Production/MoneyProducerController.h"
#include "Root/Production/Producer.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Root/ToiletProduction/ToiletQueueController.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "Root/ToiletProduction/ToiletWorkersController.h"
#include "Root/UI/SceneUI/ActionIndicatorUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/PeopleTest.h"

namespace {

using namespace Root::ToiletProduction;
using namespace Root::Npc::Customer::Tasks;
using Cleaning = Root::Npc::Worker::Tasks::CleanToiletsWorkerTask;
using enum ToiletStallStatus;
using enum ToiletStallDoorStatus;

const Vec3 Outside{-8, 0, 14};

/// Four stalls, from east to west.
class ToiletsTest : public PeopleTest {
protected:
    // Progress is bought before anything is built, so the zone starts with its first cleaner
    // already reached. The cleaners' controller sits on the zone's own object and needs the link
    // back to it.
    void Furnish(SceneObject& root) override {
        using namespace Content::Templates;
        BuyUpTo("toilet-worker-1");
        zone = AddToilets(root, SouthEast, Country, Extension::Without).zone;
        cleaners = zone->GetObject().Add<ToiletWorkersController>();
        cleaners->toiletController = zone;
        AddCustomers(root);
    }

    ToiletStallController& Stall(std::size_t index) const {
        return *zone->ToiletStallControllers().at(index);
    }

    // Uses each stall until it is dirty. That takes two uses from new, one if it has been used
    // once, and none if it is dirty already.
    void Soil(std::initializer_list<std::size_t> indices) const {
        for (const std::size_t index : indices)
            while (!Stall(index).IsDirty())
                Stall(index).EndShit();
    }

    // Takes a new task from the zone with each call, so it counts towards the zone's limit once
    // the customer has arrived.
    std::shared_ptr<CustomerToiletTask> SendOne() {
        return Send<CustomerToiletTask>(zone->TryGetAccessTask(), Outside);
    }

    Ref<ToiletController> zone;
    Ref<ToiletWorkersController> cleaners;
};

TEST_F(ToiletsTest, AVisitTakesTenSecondsBehindAClosedDoorAndPaysTen) {
    const auto visit = SendOne();
    // Customer and stall are kept apart from the task, because they are checked again after the
    // visit is over.
    const auto customer = visit->CustomerController;
    ASSERT_TRUE(Eventually([&] { return visit->State == CustomerToiletTaskState::MakingShit; }));
    const auto stall = visit->ToiletStallController;
    const auto& progress =
        WidgetOver<Root::UI::SceneUI::ActionIndicatorUIController>(stall->cleanProgressPosition);
    // The door has swung open by a quarter turn, and the customer is not yet sitting.
    EXPECT_NEAR(YawOf(stall->door->Rotation() * Axis::Forward), -90, 1);
    EXPECT_FALSE(customer->IsSitting);

    Wait(1);
    // While sitting, the customer's collider is a trigger, so the body does not push against the
    // stall or others.
    EXPECT_TRUE(customer->IsSitting && customer->Get<Collider>().IsTrigger() && progress.IsShown());
    EXPECT_LT(Distance(customer->Position(), stall->shitPosition->Position()), 0.01);
    EXPECT_EQ(std::pair(stall->Status, stall->DoorStatus()), std::pair(Busy, Closed));

    // One of the ten seconds has passed in the wait above.
    EXPECT_NEAR(SecondsUntil([&] { return visit->IsCompleted; }), 9, 0.05);
    EXPECT_FALSE(customer->IsSitting || customer->Get<Collider>().IsTrigger() || progress.IsShown());
    EXPECT_EQ(stall->moneyProducer->Total(), 10);
    EXPECT_EQ(std::pair(stall->Status, stall->DoorStatus()), std::pair(Free, ToiletStallDoorStatus::Open));
    // The door stays open for two seconds after the customer is done and then shuts by itself.
    EXPECT_NEAR(SecondsUntil([&] { return stall->DoorStatus() == Closed; }), 2, 0.05);
}

TEST_F(ToiletsTest, EverySecondUseLeavesDirtUntilThePlayerTakesTheTrash) {
    ToiletStallController& stall = Stall(0);
    stall.EndShit();
    Wait(3);
    EXPECT_FALSE(stall.IsDirty() || stall.trashObjects[0]->IsActive());
    stall.EndShit();
    // Just past the two seconds of the door. A dirty stall does not shut it but leaves it ajar.
    Wait(2.1);
    EXPECT_TRUE(stall.IsDirty() && stall.trashObjects[0]->IsActive());
    EXPECT_EQ(stall.DoorStatus(), LittleOpen);

    // Standing a little in front of the cleaning position is enough to get the trash into the
    // player's hands.
    StandAt(stall.workerCleanPosition->Position() - Vec3(0, 0, 0.6f));
    Wait(0.3);
    EXPECT_EQ(Hands().GetObjectsCountInHands(), 1);
    EXPECT_EQ(std::pair(stall.Status, stall.DoorStatus()), std::pair(Free, Closed));
    EXPECT_FALSE(stall.trashObjects[0]->IsActive());
}

TEST_F(ToiletsTest, WhileAllAreDirtyTheGoalPointsThereAndTheQueueFills) {
    const auto& goal = Root::UI::SceneUI::TargetDirectionUIController::Instance();
    // Three of four are dirty, so customers can still be served and the arrow stays away.
    Soil({0, 1, 2});
    Frame();
    EXPECT_FALSE(goal.IsBusy());
    Soil({3});
    Frame();
    EXPECT_EQ(goal.ChosenTarget()->Target, zone->arrowTarget);

    // Those who are still on their way take up no place.
    for (int i = 0; i < 6; ++i)
        SendOne();
    Wait(8);
    // The stalls are all dirty and the queue is full, so the zone hands out no more tasks.
    EXPECT_FALSE(zone->CanAssignTask() || zone->TryGetAccessTask());
    const auto first = zone->toiletQueue->CurrentCustomers().front();

    // Removing the trash is all it takes to clean the stall. The arrow goes away and the stall
    // passes to the customer at the head of the queue.
    Stall(2).trashProducer->FreeObjects(1);
    Frame(3);
    EXPECT_FALSE(goal.IsBusy());
    EXPECT_EQ(Stall(2).CurrentTask, first);
    EXPECT_TRUE(zone->CanAssignTask());
    EXPECT_FALSE(zone->TryGetAccessTask());
}

TEST_F(ToiletsTest, ThePlayerCanUseAFreeStallAndKeepsCustomersOutMeanwhile) {
    Soil({1, 2, 3});
    ToiletStallController& stall = Stall(0);
    // Status, door and the collider that keeps the player out, read together so that each moment
    // is compared as a whole.
    const auto state = [&] {
        return std::tuple(stall.Status, stall.DoorStatus(), stall.playerBlockCollider->IsActive());
    };
    // At the cleaning position the stall already belongs to the player, but the door shuts only
    // once they stand inside.
    StandAt(stall.workerCleanPosition->Position());
    EXPECT_EQ(state(), std::tuple(PlayerInside, ToiletStallDoorStatus::Open, false));

    StandAt(stall.Position());
    const auto visit = SendOne();
    Wait(8);
    EXPECT_EQ(state(), std::tuple(PlayerInside, Closed, false));
    // The only clean stall is taken, so the customer is still without one after eight seconds.
    EXPECT_FALSE(visit->ToiletStallController);

    // As soon as the player leaves, the stall goes to the waiting customer and the collider comes
    // up, so the player cannot walk in on them.
    StandAt({});
    EXPECT_TRUE(stall.playerBlockCollider->IsActive());
    EXPECT_EQ(stall.CurrentTask, visit);
}

TEST_F(ToiletsTest, PaperThatACustomerMayGiveUpIsFlushed) {
    const auto visit = SendOne();
    Frame(2);
    auto& stack = visit->CustomerController->CarryController();
    Load(stack, Root::ItemTypes::ToiletPaper, 2);
    // Marks the paper as something the customer may part with, which lets the visit clear it from
    // their hands.
    stack.AllowedToFreeTypes = Root::ItemTypes::ToiletPaper;
    // This handle turns false when the object is destroyed, which shows when the roll is really
    // gone.
    const auto roll = stack.CarryObjects().front().Item;

    ASSERT_TRUE(Eventually([&] { return visit->State == CustomerToiletTaskState::MakingShit; }));
    EXPECT_FALSE(stack.HaveCarryObjects());
    // The hands are empty at once, but the roll itself remains for another half second.
    EXPECT_NEAR(SecondsUntil([&] { return !roll; }), 0.5, 0.05);
}

TEST_F(ToiletsTest, EachCleanerGetsAsManyStallsAsItCanCarryTheTrashOf) {
    const Worker& one = Hire("toilet-worker-1", *cleaners, Outside);
    const Worker& other = Hire("toilet-worker-1", *cleaners, Outside);
    Soil({0, 1, 2});
    ASSERT_TRUE(Eventually([&] { return !one.IsFree() || !other.IsFree(); }));
    // At this moment exactly one of the two has a job. The other gets its own later.
    EXPECT_NE(one.IsFree(), other.IsFree());

    const auto job = NextJobOf<Cleaning>(one), otherJob = NextJobOf<Cleaning>(other);
    // A cleaner can carry two pieces of trash, so three stalls split into two and one. The set
    // leaves open which of them gets more.
    EXPECT_EQ(std::set({job->ToiletStalls.size(), otherJob->ToiletStalls.size()}),
              std::set<std::size_t>({1, 2}));
    ASSERT_TRUE(Eventually([&] { return job->IsCompleted && otherJob->IsCompleted; }));
    EXPECT_FALSE(Stall(0).IsDirty() || Stall(1).IsDirty() || Stall(2).IsDirty());
    // A job ends only with empty hands, so the trash has been taken away as well.
    EXPECT_FALSE(one.CarryController().HaveCarryObjects() || other.CarryController().HaveCarryObjects());
}

TEST_F(ToiletsTest, ACleanerMovesOnFromAStallThatSomeoneElseHasCleaned) {
    const Worker& cleaner = Hire("toilet-worker-1", *cleaners, Outside);
    Soil({0, 3});
    const auto job = NextJobOf<Cleaning>(cleaner);
    EXPECT_EQ(job->CurrentToiletStall.Get(), &Stall(0));

    // Cleans the stall that the worker is heading for. The job must notice this and go on to the
    // next stall on its list.
    Stall(0).trashProducer->FreeObjects(1);
    Frame(3);
    EXPECT_EQ(job->CurrentToiletStall.Get(), &Stall(3));
    Stall(3).trashProducer->FreeObjects(1);
    Frame(3);
    // With every stall cleaned by others, the job ends without the worker having done anything.
    EXPECT_TRUE(job->IsCompleted);
}

TEST_F(ToiletsTest, ACleanerWhoseStackWasFilledElsewhereEmptiesItAndComesBack) {
    const Worker& cleaner = Hire("toilet-worker-1", *cleaners, Outside);
    Soil({3});
    // Waits until the job is given. Filled any earlier, the cleaner might not have been given it.
    NextJobOf<Cleaning>(cleaner);
    // Two pieces fill the stack, so there is no room for the trash in the stall until the cleaner
    // has emptied it.
    Load(cleaner.CarryController(), Root::ItemTypes::ToiletTrash, 2);
    EXPECT_TRUE(Eventually([&] { return !Stall(3).IsDirty(); }));
}

} // namespace
