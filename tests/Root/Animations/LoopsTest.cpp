/*
 * Checks the timing of looping animations by spawning them, waiting and reading the transform.
 * Each wait continues from the last, so the checks are points on one time line.
 */
#include "Root/Animations/MoveAnimationController.h"
#include "Root/Animations/PunchScaleAnimationController.h"
#include "Root/Animations/RotationAnimationController.h"
#include "Root/Animations/ScalePulseAnimationController.h"
#include "Support/EngineTest.h"

namespace {

using namespace Root::Animations;
using LoopsTest = EngineTest;

TEST_F(LoopsTest, ASlideGoesBackOrJumpsBack) {
    const auto slider = [](bool moveBack) -> SceneObject& {
        return Spawn<MoveAnimationController>({},
                                              [=](auto& move) {
                                                  move.moveX = move.moveY = true;
                                                  move.endXPosition = 10;
                                                  move.endYPosition = 20;
                                                  move.initDelay = move.interval = 1;
                                                  move.moveBack = moveBack;
                                              })
            .GetObject();
    };
    // Both start together. After the 1 s delay and 1 s of sliding, the jumping one is at its end.
    // At 3 s it is back at the start while the returning one is at its end, and by 4.5 s that one
    // is back too.
    SceneObject& returning = slider(true);
    SceneObject& jumping = slider(false);
    Wait(2);
    EXPECT_THAT(jumping.LocalPosition(), IsAt(10, 20, 0));
    Wait(1);
    EXPECT_THAT(returning.LocalPosition(), IsAt(10, 20, 0));
    EXPECT_THAT(jumping.LocalPosition(), IsAt(0, 0, 0));
    Wait(1.5);
    EXPECT_THAT(returning.LocalPosition(), IsAt(0, 0, 0));
}

TEST_F(LoopsTest, PulsePunchAndSpinKeepTheirTimes) {
    SceneObject& pulse = Spawn<ScalePulseAnimationController>().GetObject();
    SceneObject& punch = Spawn<PunchScaleAnimationController>().GetObject();
    SceneObject& spin =
        Spawn<RotationAnimationController>({}, [](auto& turn) { turn.speed = 90; }).GetObject();
    // At 90 degrees a second, 2.1 s give 189 degrees. The pulse is at 1.1 in x and y with z
    // untouched, and the punch is still at rest.
    Wait(2.1);
    EXPECT_THAT(pulse.LocalScale(), IsAt(1.1, 1.1, 1));
    EXPECT_NEAR(spin.LocalEuler().z, 189, 0.1);
    EXPECT_THAT(punch.LocalScale(), IsAt(1, 1, 1));
    // The clock is at 6.6 s here, inside a punch.
    Wait(4.5);
    EXPECT_GT(punch.LocalScale().x, 1.05);
}

} // namespace
