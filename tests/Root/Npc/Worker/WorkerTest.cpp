/*
 * Checks hired workers: how their controller shares out work, how they take upgrades, idle and
 * animate, and how a MoveProductsTask loads and unloads. SetUp hires one worker at Post under a
 * Foreman whose workspaces never hand out a task, so the worker does just what Order gives it.
 * Order puts a MoveProductsTask straight on the worker, with producers made by Store as sources
 * and targets. Tests then let time pass and compare stocks, task states and the notes of the
 * workspaces.
 */
#include "Content/Templates/Production.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/PathAgent.h"
#include "Root/Npc/Worker/Tasks/MoveProductsTask.h"
#include "Root/Production/ProducerGrid.h"
#include "Root/Production/TrashController.h"
#include "Root/UI/SceneUI/EmojiUIController.h"
#include "Support/PeopleTest.h"

namespace {

using namespace Content::Templates;
using Root::Npc::Worker::Tasks::MoveProductsTask;
using Root::Npc::Worker::Workspaces::WorkerWorkspace;
using Root::Production::Producer;

/// Hands out nothing. It notes its letter and the number of workers that it was offered.
struct NotingWorkspace : WorkerWorkspace {
    NotingWorkspace(char name, std::string& book) : letter(name), notes(book) {}

    bool HaveWork() override { return hasWork; }
    void AssignTasks(Workers freeWorkers) override {
        notes += fmt::format("{}{} ", letter, freeWorkers.size());
    }

    char letter;
    std::string& notes;
    bool hasWork = false;
};

struct Foreman : Root::Npc::Worker::BaseWorkersController {
    WorkspaceList CreateWorkspaces() override { return {a, b, c}; }

    // Must be declared before the workspaces: members are built in order of declaration, and each
    // workspace keeps a reference to this string.
    std::string notes;
    std::shared_ptr<NotingWorkspace> a = std::make_shared<NotingWorkspace>('a', notes);
    std::shared_ptr<NotingWorkspace> b = std::make_shared<NotingWorkspace>('b', notes);
    std::shared_ptr<NotingWorkspace> c = std::make_shared<NotingWorkspace>('c', notes);
};

const Vec3 Post{10, 0, 0};

class WorkerTest : public PeopleTest {
protected:
    void SetUp() override {
        Open();
        BuyUpTo("toilet-worker-1");
        foreman = Spawn<Foreman>();
        worker = Hire("toilet-worker-1", *foreman, Post);
    }

    // Clears the notes first, so the result covers just the checks made within the given time.
    std::string ChecksWithin(double seconds) {
        foreman->notes.clear();
        Wait(seconds);
        return foreman->notes;
    }

    /// A place that gives and takes products.
    static Ref<Producer> Store(Vec3 place, int stock, int capacity) {
        Ref<Producer> store;
        Scenes::Build([&] {
            store = AddItemGrid(Spawn(), place, Parcel(), Vec3(0.3f), {2, 2}, capacity);
            // Dispenser and stacker work on the same producer, so a store can serve as source or
            // target.
            AddDispenser(store->GetObject(), {1, 1}, *store, Root::ItemTypes::Product);
            AddStacker(store->GetObject(), {1, 1}, *store, Root::ItemTypes::Product);
        });
        store->Produce(stock);
        return store;
    }

    // The job starts in a later frame, so a test can still set its limit, waits and bins on the
    // returned task.
    std::shared_ptr<MoveProductsTask> Order(std::vector<Ref<Producer>> from, std::vector<Ref<Producer>> to) {
        const auto job = std::make_shared<MoveProductsTask>();
        job->ProductType = Root::ItemTypes::Product;
        job->LoadingTargets = std::move(from);
        job->UnloadingTargets = std::move(to);
        worker->AddTasks(true, job);
        return job;
    }

    Ref<Foreman> foreman;
    Ref<Worker> worker;
};

TEST_F(WorkerTest, EachCheckServesTheWorkspaceWithWorkThatHasWaitedLongest) {
    Hire("shop-worker-1", *foreman, Post); // Not bought, so never offered.
    EXPECT_EQ(ChecksWithin(0.3), "");

    foreman->a->hasWork = foreman->c->hasWork = true;
    // One check every 0.1 seconds serves one workspace, so two with work take turns. The 1 is the
    // number of workers offered.
    EXPECT_EQ(ChecksWithin(0.3), "a1 c1 a1 ");
    foreman->b->hasWork = true;
    // b has never been served and goes first, then c, whose last turn is older than a's, then a,
    // then b again.
    EXPECT_EQ(ChecksWithin(0.4), "b1 c1 a1 b1 ");

    const auto job = Order({Store({40, 0, 0}, 1, 1)}, {});
    // Lets the job become current before the notes are cleared. A busy worker is not offered, and
    // the store is 30 units away, so the job lasts through the wait.
    Frame();
    EXPECT_EQ(ChecksWithin(0.5), "");
    worker->CompleteCurrentTask();
    // The turns go on where they stopped: b was served last and a before it, so c is due.
    EXPECT_EQ(ChecksWithin(0.1), "c1 ");
}

TEST_F(WorkerTest, TakesItsSpeedAndCapacityFromItsStructure) {
    BuyUpTo("shop-worker-1");
    Worker& hired = Hire("shop-worker-1", *foreman, Post);
    const auto stats = [&] {
        return std::pair(hired.PathAgent()->maxSpeed, hired.CarryController().capacity);
    };
    EXPECT_EQ(stats(), std::pair(1.5f, 2));

    Structure("shop-worker-1").CurrentMaxLevel = 2;
    // The worker is already hired, so the new level has to reach its speed and capacity without a
    // new hire.
    Root::StructureUpgrades::ProductionStructuresManager::ChangeLevel(Structure("shop-worker-1"), 2);
    EXPECT_EQ(stats(), std::pair(2.f, 3));
}

TEST_F(WorkerTest, WalksBackToItsPostAndYawnsAfterFourIdleSecondsAllTold) {
    const auto& emoji = WidgetOver<Root::UI::SceneUI::EmojiUIController>(worker->emojiLocation);
    Wait(3);
    Order({Store({40, 0, 0}, 1, 1)}, {});
    // These 2 seconds of work neither count as idle time nor reset it: 3 idle seconds before and 1
    // after make up the 4.
    Wait(2);
    worker->CompleteCurrentTask();
    EXPECT_NEAR(SecondsUntil([&] { return emoji.IsShown(); }), 1, 0.1);
    EXPECT_NEAR(SecondsUntil([&] { return !emoji.IsShown(); }), 3, 0.1);
    // The count runs on while the emoji is shown: 3 seconds shown and 1 hidden make the next 4.
    EXPECT_NEAR(SecondsUntil([&] { return emoji.IsShown(); }), 1, 0.1);
    EXPECT_THAT(worker->Position(), IsAt(Post.x, 0, Post.z));
}

TEST_F(WorkerTest, ItsAnimatorKnowsWhetherItStandsWalksSitsOrCarries) {
    const Animator& animator = *worker->GetObject().FindInChildren<Animator>();
    const auto pose = [&] {
        // Gives the worker a few frames to pass its new condition on to the animator.
        Frame(3);
        return fmt::format("{} {:.1f} {}", animator.GetInt("State"), animator.GetFloat("Speed"),
                           animator.GetBool("HandWave"));
    };
    EXPECT_EQ(pose(), "0 0.0 false");
    // Away from its post the worker starts to walk back, which gives state 1 and its speed of 1.5.
    worker->GetObject().SetPosition({20, 0, 0});
    Load(worker->CarryController(), Root::ItemTypes::Product, 1);
    EXPECT_EQ(pose(), "1 1.5 true");
    // Sitting wins over walking in the state, although the speed still reads 1.5.
    worker->IsSitting = true;
    EXPECT_EQ(pose(), "2 1.5 true");
    EXPECT_EQ(animator.GetFloat("Animation Speed"), 0.5f);
}

TEST_F(WorkerTest, AGeneralJobPassesEmptyAndFullTargetsAndBinsTheRest) {
    // The empty source and the full target lie some 80 units off. At speed 1.5 a trip there takes
    // over 50 seconds, so a job that did not pass them by would miss the limit of 15.
    const auto empty = Store({90, 0, 0}, 0, 4), few = Store({12, 0, 0}, 1, 4), many = Store({14, 0, 0}, 4, 4);
    const auto full = Store({90, 0, 9}, 1, 1), small = Store({14, 0, 3}, 0, 1);
    const auto job = Order({empty, few, many}, {full, small});
    // The near bin comes second in the list, so taking simply the first would also cost too much
    // time.
    Scenes::Build([&] { job->Trashes = {AddBin(Spawn(), {90, 0, 20}), AddBin(Spawn(), {10, 0, 6})}; });

    ASSERT_TRUE(Eventually([&] { return job->IsCompleted; }, 15));
    // The worker carries 2: one from "few", which is then empty, and one from "many", which keeps
    // 3. "small" has room for 1, and the other goes into the bin.
    EXPECT_EQ(std::tuple(few->GetUsedSpace(), many->GetUsedSpace(), small->GetUsedSpace()),
              std::tuple(0, 3, 1));
    const auto& stack = worker->CarryController();
    // The hands must be empty and the job must leave no allowed types behind.
    EXPECT_FALSE(stack.HaveCarryObjects() || stack.AllowedToAddTypes || stack.AllowedToFreeTypes);
}

TEST_F(WorkerTest, AGeneralJobCanWaitAtBothEndsAndLoadsNoMoreThanItsLimit) {
    const auto source = Store({12, 0, 0}, 0, 4), target = Store({15, 0, 0}, 1, 1);
    const auto job = Order({source}, {target});
    job->WaitForFullLoad = job->WaitForFullUnload = true;
    job->MaxProductsCount = 1;
    // The walk of 2 units takes under 2 seconds; the rest is spent waiting at the empty source.
    Wait(5);
    EXPECT_EQ(job->State, MoveProductsTask::TaskState::WaitForLoading);

    source->Produce(4);
    Wait(5);
    EXPECT_EQ(job->State, MoveProductsTask::TaskState::WaitForUnloading);
    // The limit of 1 holds although the source offers 4, so 3 stay behind.
    EXPECT_EQ(source->GetUsedSpace(), 3);

    target->FreeObjects(1);
    EXPECT_TRUE(Eventually([&] { return job->IsCompleted; }, 1));
}

TEST_F(WorkerTest, AGeneralJobWithNoTargetsIsOverAtOnce) {
    const auto job = Order({}, {});
    Frame();
    EXPECT_TRUE(job->IsCompleted);
}

} // namespace
