/*
 * Checks which object the camera is told to show, frame by frame, as a string such as "aa..b".
 * Look queues a named target, Watch runs frames and asks the scheduler for the target in each, and
 * forcing, freezing and blocking change the queue in between.
 */
#include "Root/Camera/CameraScheduler.h"

#include "Support/EngineTest.h"

using Root::Camera::CameraScheduler;

namespace {

class CameraSchedulerTest : public EngineTest {
protected:
    // A sixteenth is exact in binary, so summed frame times meet the scheduled durations without
    // rounding.
    CameraSchedulerTest() { frameSeconds = 1.0 / 16; }

    /// What the camera shows in each of the next frames: an object's name, or "." for the player.
    std::string Watch(int frames) {
        std::string shown;
        while (frames-- > 0) {
            Frame();
            Ref<SceneObject> target;
            shown += CameraScheduler::TryGetTarget(target) ? target->Name() : ".";
        }
        return shown;
    }

    /// A look is shown in the frame that takes it up, and then for its time.
    SceneObject& Look(const char* name, int frames, bool force = false) {
        SceneObject& target = Spawn().SetName(name);
        // Three frames need a duration of only two frame times, because the frame that takes the
        // look up shows it as well.
        CameraScheduler::ScheduleView(target, Seconds((frames - 1) * frameSeconds), force);
        return target;
    }
};

TEST_F(CameraSchedulerTest, ShowsLooksInTurnAndEndsOnce) {
    int ends = 0;
    CameraScheduler::SetOnScheduleEnd([&] { ++ends; });
    Look("a", 2);
    // A destroyed target keeps its turn: its two frames fall back to the player, and b does not
    // move forward.
    Look("x", 2).Destroy();
    Look("b", 3);
    EXPECT_EQ(Watch(7), "aa..bbb");
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Watch(3), "...");
    EXPECT_EQ(ends, 1);
}

TEST_F(CameraSchedulerTest, ForcingAndFreezingDropWhatWasThere) {
    Look("a", 9);
    Look("b", 9);
    EXPECT_EQ(Watch(1), "a");
    Look("c", 9, true);
    EXPECT_EQ(Watch(1), "c");
    // Two frame times of freezing give three frames on the player, counted as for a look. The
    // dropped c does not return after them.
    CameraScheduler::FreezeView(Seconds(2 * frameSeconds));
    Look("d", 2);
    EXPECT_EQ(Watch(6), "...dd.");
}

TEST_F(CameraSchedulerTest, EachBlockHoldsTheLookUntilItIsLifted) {
    Look("a", 4);
    EXPECT_EQ(Watch(2), "aa");
    CameraScheduler::Block("x");
    CameraScheduler::Block("x");
    CameraScheduler::Unblock("x");
    // Blocks are counted by name. Of the two on x one is left, and lifting the unknown y does not
    // touch it. The look then resumes with its remaining two frames.
    CameraScheduler::Unblock("y");
    EXPECT_EQ(Watch(5), ".....");
    CameraScheduler::Unblock("x");
    EXPECT_EQ(Watch(3), "aa.");
}

TEST_F(CameraSchedulerTest, AnUnknownStructureIsAnErrorAndNoLook) {
    CameraScheduler::ScheduleViewOnStructure("moon", 1s);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Structure with id <moon> was not found.")));
    EXPECT_TRUE(CameraScheduler::Queue().empty());
}

} // namespace
