/*
 * Tests how tasks start, wait, fail and hold up a quit, using a coroutine that waits a second
 * inside another.
 */
#include "Support/EngineTest.h"

namespace {

using TaskTest = EngineTest;

Task<int> TwiceLater(int value, CancellationToken token) {
    co_await Delay(1s, token);
    if (value < 0)
        throw InvalidOperationError("negative");
    co_return value * 2;
}

// The -1 shows that the task has started but has not finished.
Task<> StoreLater(int* result, int value, CancellationToken token = {}) {
    *result = -1;
    *result = co_await TwiceLater(value, token);
}

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitAndResumesOnTheFrameThatEndsIt) {
    int result = 0;
    const TaskHandle task = RunDetached(StoreLater(&result, 21));
    // The wait of 1 s takes 60 frames, so frame 59 is the last on which nothing may have changed.
    Frame(59);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(task.IsRunning());
    Frame();
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, ACancelledOrStoppedTaskEndsQuietlyAndAFailedOneIsLogged) {
    int cancelled = 0, stopped = 0, failed = 0;
    CancellationTokenSource source;
    const TaskHandle task = RunDetached(StoreLater(&cancelled, 1, source.Token()));
    RunDetached(StoreLater(&stopped, 1)).Stop();
    RunOwned(Spawn(), StoreLater(&failed, -1));
    source.Cancel();
    Frame();
    EXPECT_FALSE(task.IsRunning());

    Wait(2);
    // All three began, and none got past its wait to store a result.
    EXPECT_THAT((std::array{cancelled, stopped, failed}), testing::Each(-1));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("negative (in a task of SceneObject)")));
}

TEST_F(TaskTest, AQuitWaitsForTheTaskThatHoldsIt) {
    int result = 0;
    Runtime::HoldQuit(RunDetached(StoreLater(&result, 4)));
    runtime->Quit();
    // No frame is run here, so the quit itself must have seen the second through.
    EXPECT_EQ(result, 8);
}

} // namespace
