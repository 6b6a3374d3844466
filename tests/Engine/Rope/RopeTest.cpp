/*
 * Drives a nozzle about while a rope hangs between it and a fixed start, and checks the rope's
 * length, its height over the ground and its tie to the solver.
 */
#include "Engine/Rope/RopeUpdater.h"
#include "Support/EngineTest.h"

namespace {

class RopeTest : public EngineTest {
protected:
    RopeTest() {
        // Member initializers have already spawned the nozzle, the rope and the solver by the time
        // this body wires them.
        rope->start = {Spawn({0, 1.8f, 0})};
        rope->end = {nozzle, {0, -1, 0}};
        solver->rope = rope;
        Spawn<RopeUpdater>();
    }

    float RopeLength() {
        const auto points = rope->Positions();
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            length += Distance(points[i - 1], points[i]);
        return length;
    }

    Ref<SceneObject> nozzle = Spawn({0.2f, 1, 0});
    Ref<Rope> rope = Spawn<Rope>();
    Ref<RopeSolver> solver = Spawn<RopeSolver>();
};

} // namespace

TEST_F(RopeTest, PaysOutLiesOnTheGroundAndReelsIn) {
    for (const float distance : {4.f, 14.f, 7.f, 0.2f}) {
        const Vec3 goal{distance, 1, 0};
        // The exact comparison ends because MoveTowards lands on the goal itself once less than
        // 0.15 is left.
        while (nozzle->Position() != goal) {
            nozzle->SetPosition(MoveTowards(nozzle->Position(), goal, 0.15f));
            Frame();
            ASSERT_LT(Distance(rope->DrawnPositions().back(), nozzle->Position()), 1e-4);
        }
        Wait(1.5);
        // At 14 the length should be near 14 * 1.06 + 1.3 = 16.14; at 0.2 that sum is 1.512, so
        // the floor of 2.6 counts.
        EXPECT_NEAR(RopeLength(), std::max(2.6, distance * 1.06 + 1.3), 0.35) << distance;
        const float lowest = std::ranges::min(rope->Positions(), {}, [](Vec3 point) { return point.y; }).y;
        EXPECT_GE(lowest, rope->radius) << distance;
        EXPECT_LT(lowest, distance > 1 ? 0.1 : 0.4) << distance;
    }
}

TEST_F(RopeTest, StepsOnlyWhileItsSolverIsEnabled) {
    float stepped = 0;
    rope->onStep.AddDetached([&](float seconds) { stepped += seconds; });
    Wait(1);
    EXPECT_NEAR(stepped, 1, 0.021);

    solver->SetEnabled(false);
    nozzle->SetPosition({5, 1, 0});
    Wait(1);
    EXPECT_NEAR(stepped, 1, 0.021);
    EXPECT_THAT(rope->Positions().back(), IsAt(0.2f, 1, 0));
}
