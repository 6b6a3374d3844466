/*
 * Drives an entity controller through its tasks and checks which state it enters, steps and
 * leaves, and in what order. Runner supplies two task states and an idle state, which all append
 * to its notes string. NotesOfAFrame clears that string, runs one frame and returns what was
 * added, so an expected text such as "-i +u u " is the full history of one frame. The other tests
 * use the same runner to check walking, turning and following a point.
 */
#include "Root/Npc/Common/EntityController.h"

#include "Engine/Navigation/WalkAgent.h"
#include "Root/Npc/Common/States/EntityIdleState.h"
#include "Root/Npc/Common/States/StateFor.h"
#include "Root/Npc/Customer/PathSetter.h"
#include "Support/EngineTest.h"

namespace {

using namespace Root::Npc::Common;
using Models::EntityTask;
using testing::ElementsAre;
using testing::HasSubstr;

struct Errand : EntityTask {};
struct UrgentErrand : Errand {};

/// Notes what happens to it as its letter after "+" (entered), "-" (left) or nothing (stepped).
template <char Letter, class Accepted>
class NotingState : public States::EntityState {
    // The cast also succeeds for types derived from Accepted, so an UrgentErrand passes for an
    // Errand.
    bool CanHandleTask(const EntityTask& task) const override { return dynamic_cast<const Accepted*>(&task); }
    void OnInitState() override { Note("+"); }
    void OnExitState() override { Note("-"); }
    void OnStep(float) override { Note(""); }
    void Note(const char* sign) const;
};

class Runner : public EntityController {
public:
    std::string notes;

private:
    const StateList& States() override { return _states; }
    States::EntityState& IdleState() override { return _idle; }

    // Order matters: both states accept an UrgentErrand, and the first match wins. With 'e' in
    // front, 'u' would never be entered.
    StateList _states = MakeStates<NotingState<'u', UrgentErrand>, NotingState<'e', Errand>>();
    // Kept out of the list, because it accepts any EntityTask and would otherwise take the plain
    // task that a test needs to be refused.
    NotingState<'i', EntityTask> _idle;
};

// Defined below Runner because the cast and the access to notes need the complete class.
template <char Letter, class Accepted>
void NotingState<Letter, Accepted>::Note(const char* sign) const {
    static_cast<Runner&>(Entity()).notes += fmt::format("{}{} ", sign, Letter);
}

class EntityControllerTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the runner already exists when the first
    // frame passes.
    EntityControllerTest() { Frame(); }

    std::string NotesOfAFrame() {
        runner.notes.clear();
        Frame();
        return runner.notes;
    }

    Runner& runner = Spawn<Runner>({0, 1, 0}, [](Runner& it) { it.GetObject().Add<WalkAgent>(); });
};

TEST_F(EntityControllerTest, WorksThroughItsQueueWithTheFirstStateThatAccepts) {
    EXPECT_EQ(NotesOfAFrame(), "-i +i i ");

    const auto first = std::make_shared<UrgentErrand>();
    const auto dropped = std::make_shared<Errand>();
    const auto last = std::make_shared<Errand>();
    runner.AddTasks(false, first, dropped);
    // Added tasks are picked up in the next frame, so the runner still counts as free here.
    EXPECT_TRUE(runner.IsFree());
    EXPECT_EQ(NotesOfAFrame(), "-i +u u ");

    // Passing true throws out the waiting tasks but leaves the current one running: 'u' is stepped
    // on, and "dropped" never gets its turn.
    runner.AddTasks(true, last);
    EXPECT_EQ(NotesOfAFrame(), "u ");

    bool wasStillCurrent = false;
    // Listeners are called while the completed task is still the current one.
    first->OnComplete.Add(&runner, [&] { wasStillCurrent = runner.CurrentTask() == first; });
    runner.CompleteCurrentTask();
    EXPECT_TRUE(first->IsCompleted && wasStillCurrent && runner.IsFree());
    EXPECT_EQ(NotesOfAFrame(), "-u +e e ");
    EXPECT_EQ(runner.CurrentTask(), last);

    runner.CompleteCurrentTask();
    EXPECT_EQ(NotesOfAFrame(), "-e +i i ");
    EXPECT_FALSE(dropped->IsCompleted);
}

TEST_F(EntityControllerTest, ATaskThatNoStateAcceptsHoldsItUpUntilItIsCompleted) {
    runner.AddTasks(false, std::make_shared<EntityTask>(), std::make_shared<Errand>());
    Frame();
    const auto complaint = HasSubstr("No state for worker task");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(complaint, complaint));
    // No state is stepped, not even the idle one, and the Errand behind the refused task has to
    // wait.
    EXPECT_EQ(NotesOfAFrame(), "");

    runner.CompleteCurrentTask();
    // There is no "-" note in front, as no state was active that could be left.
    EXPECT_EQ(NotesOfAFrame(), "+e e ");
}

TEST_F(EntityControllerTest, WalksAtItsOwnHeightAndArrivesOnlyAtTheEndOfItsPath) {
    runner.MoveToTarget({2, 7, 0});
    Wait(0.75);
    EXPECT_THAT(runner.CurrentVelocity(), IsAt(2, 0, 0));
    // At speed 2 the runner stands at x = 1.5 after 0.75 seconds. Only 0.5 is left, well within
    // the tolerance of 1, but the path is not finished.
    EXPECT_FALSE(runner.IsReachedTarget(1));

    // Completing also stops the walk, even with no task at hand, so x stays at 1.5.
    runner.CompleteCurrentTask();
    Wait(1);
    EXPECT_THAT(runner.CurrentVelocity(), IsAt(0, 0, 0));
    EXPECT_NEAR(runner.Position().x, 1.5, 0.05);

    runner.MoveToTarget({2, 7, 0});
    Wait(1);
    EXPECT_TRUE(runner.IsReachedTarget(0.1f));
    EXPECT_THAT(runner.Position(), IsAt(2, 1, 0));
}

TEST_F(EntityControllerTest, TurnsLevelAndDropsATurnWhenItWalksOff) {
    const auto facing = [&] { return runner.Rotation() * Axis::Forward; };
    runner.LookAt({5, 9, 0}, 0.5f);
    Wait(0.6);
    EXPECT_THAT(facing(), IsAt(1, 0, 0));

    runner.LookAt({-5, 0, 0}, 2);
    // The half turn would take 2 seconds. If walking off did not cancel it, the runner would be
    // seen partway round after 1 second.
    runner.MoveToTarget({9, 0, 0});
    Wait(1);
    EXPECT_THAT(facing(), IsAt(1, 0, 0));
}

TEST_F(EntityControllerTest, APathSetterFollowsAMovingPoint) {
    SceneObject& point = Spawn({2, 1, 0});
    runner.GetObject().Add<Root::Npc::Customer::PathSetter>().target = point;
    Wait(0.5);
    // The point moves while the runner is still walking to its old place, so the target has to be
    // read again on the way.
    point.SetPosition({0, 1, 3});
    Wait(3);
    EXPECT_THAT(runner.Position(), IsAt(0, 1, 3));
}

} // namespace
