/*
 * Checks that work tied to an object ends with it: event listeners, tweens and coroutine tasks. A
 * Worker starts one of each and counts their runs in the fixture, RaiseAndStep drives them for
 * three rounds, and ExpectNothingLeft looks into the process-wide slots of the scheduler and the
 * tween player. Further tests cover handles, listeners changed during a raise, and state after a
 * restart.
 */
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Tween/TweenPlayer.h"
#include "Support/EngineTest.h"

namespace {

/// Counts the runs of a listener, a tween and a task of its own, and can end its object from inside each.
class Worker : public Component {
public:
    int* runs = nullptr;
    Event<>* event = nullptr;
    std::string_view destroysItselfIn;

private:
    void Start() override {
        event->Add(this, [this] { Work("listener"); });
        Tweens::Custom(*this, "work", 1000, [this] { return [this](float) { Work("tween"); }; });
        Run(WorkForever());
    }

    Task<> WorkForever() {
        // Has no exit of its own; the task stops when its owner is destroyed.
        for (;;)
            co_await WorkNextFrame();
    }

    Task<> WorkNextFrame() {
        co_await NextFrame();
        Work("task");
    }

    void Work(std::string_view kind) {
        ++*runs;
        if (kind == destroysItselfIn) {
            // The count is cleared after Destroy, so a single later run of any kind shows as more
            // than 0. Clearing it still reads a member, which works because the object lasts to
            // the end of the frame.
            GetObject().Destroy();
            *runs = 0;
        }
    }
};

class LifetimeTest : public EngineTest {
protected:
    Worker& StartWorker() {
        auto& worker = Spawn<Worker>({}, [&](Worker& w) { w.runs = &runs, w.event = &event; });
        // The first raise comes before Start has added the listener, so it goes unheard.
        RaiseAndStep();
        return worker;
    }

    void RaiseAndStep() {
        for (int i = 0; i < 3; ++i) {
            event.Raise();
            Frame();
        }
    }

    static void ExpectNothingLeft() {
        EXPECT_EQ(Slot<TaskScheduler>().Count(), 0u);
        EXPECT_EQ(Slot<TweenPlayer>().Count(), 0u);
    }

    int runs = 0;
    Event<> event;
};

TEST_F(LifetimeTest, NothingRunsAgainOnceTheOwnerDestroysItselfInItsOwnCallback) {
    for (const std::string_view kind : {"listener", "tween", "task"}) {
        StartWorker().destroysItselfIn = kind;
        EXPECT_GT(runs, 0);
        RaiseAndStep();
        EXPECT_EQ(runs, 0) << kind;
        ExpectNothingLeft();
    }
}

TEST_F(LifetimeTest, ASceneLoadEndsWhatTheOldSceneOwnedButNotDetachedWork) {
    const Ref<Worker> worker = StartWorker();
    int detachedRuns = 0;
    event.AddDetached([&] { ++detachedRuns; });
    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    EXPECT_TRUE(worker) << "a load waits for the next frame";

    Frame();
    // Cleared after the load, so that runs from before the old scene ended do not count.
    runs = 0;
    RaiseAndStep();
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_FALSE(worker);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(detachedRuns, 3);
    ExpectNothingLeft();
}

TEST_F(LifetimeTest, DeactivatingTheOwnerEndsNothing) {
    StartWorker().GetObject().SetActive(false);
    runs = 0;
    RaiseAndStep();
    // Three rounds of listener, tween and task make 9.
    EXPECT_EQ(runs, 9);
}

TEST_F(LifetimeTest, AHandleLastsToTheEndOfTheFrameAndThenThrows) {
    SceneObject& parent = Spawn();
    const Ref<SceneObject> child = parent.AddChild("Child");
    std::vector<Ref<SceneObject>> list{Spawn(), child};
    parent.Destroy();
    EXPECT_EQ(child->Name(), "Child");

    Wait(0.1);
    EXPECT_EQ(child, nullptr);
    EXPECT_THROW(child->Name(), MissingReferenceError);
    EXPECT_THROW(Ref<SceneObject>()->Name(), MissingReferenceError);
    // The dead handle in the list equals the dead one given, while the live one stays.
    EXPECT_EQ(std::erase(list, child), 1u);
    EXPECT_EQ(Scenes::ObjectCount(), 2);
}

TEST_F(LifetimeTest, AnEventCallsThoseWhoWerePresentWhenItWasRaised) {
    Object first, second, late;
    std::string calls;
    event.Add(&first, [&] {
        calls += 'a';
        event.Remove(&first);
        event.Remove(&second);
        event.Add(&late, [&] { calls += 'c'; });
        throw InvalidOperationError("broken");
    });
    event.Add(&second, [&] { calls += 'b'; });
    event.Raise();
    event.Raise();
    // The first raise gives a and then b, although b was removed and a threw; the newly added c
    // waits for the second.
    EXPECT_EQ(calls, "abc");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("InvalidOperationError: broken")));
}

TEST_F(LifetimeTest, ANewEngineStartsWithFreshProcessState) {
    struct Counter {
        int count = 0;
    };
    Slot<Counter>().count = 3;
    StartWorker();
    Restart();
    EXPECT_EQ(Slot<Counter>().count, 0);
    ExpectNothingLeft();
}

} // namespace
