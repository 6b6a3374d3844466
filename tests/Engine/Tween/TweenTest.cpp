/*
 * Runs tweens on spawned objects, steps the clock with Wait and compares the place, turn or scale
 * with values worked out by hand. Counted adds a shared counter to a tween or sequence, which
 * tells completing apart from being replaced.
 */
#include "Support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Tween Counted(const Tween& tween) {
        return tween.OnComplete(&Detached(), [this] { ++completions; });
    }

    SceneObject& object = Spawn();
    int completions = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndCompletesOnce) {
    Counted(Tweens::Move(object, {4, 0, 0}, 1).SetDelay(0.5f));
    Wait(1);
    // Half a second of delay leaves t = 0.5, where the default ease gives 1 - 0.5 * 0.5 = 0.75, so
    // 3 of 4.
    EXPECT_THAT(object.Position(), IsAt(3, 0, 0));
    Wait(1);
    EXPECT_THAT(object.Position(), IsAt(4, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EveryEaseGoesFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
        EXPECT_NEAR(Eased(Ease(ease), 0), 0, 1e-5) << ease;
        EXPECT_NEAR(Eased(Ease(ease), 1), 1, 1e-5) << ease;
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.01) << ease << " at " << t;
    }
}

TEST_F(TweenTest, ANewTweenReplacesOnlyThatOfTheSameProperty) {
    const Tween first = Counted(Tweens::Move(object, {4, 0, 0}, 2));
    Counted(
        Sequence(object).Append(Tweens::Scale(object, 3, 2)).Join(Tweens::Rotate(object, FromYaw(90), 2)));
    Wait(0.5);
    // MoveY takes the place of the whole Move, x included: set back to the origin, x stays 0.
    Tweens::MoveY(object.SetPosition({}), 1, 0.1f);
    Tweens::Scale(object, 5, 0.1f);
    Wait(2);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_THAT(object.Position(), IsAt(0, 1, 0));
    EXPECT_THAT(object.LocalScale(), IsAt(5, 5, 5));
    EXPECT_THAT(object.Forward(), IsAt(1, 0, 0));
    EXPECT_EQ(completions, 1) << "the sequence plays on without its scaling";
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsPartsAndCalls) {
    int calls = 0;
    Counted(Sequence(object)
                .Append(Tweens::MoveY(object, 2, 1).SetEase(Ease::Linear))
                .AppendInterval(0.5f)
                .AppendCallback([&] { ++calls; })
                .Append(Tweens::MoveY(object, 0, 0.5f).SetEase(Ease::Linear))
                .SetLoops(2));
    // A round lasts 1 + 0.5 + 0.5 = 2 s, so two end at 4 s, and the ninth sample at 4.5 s shows
    // that no third begins.
    for (const float height : {1, 2, 2, 0, 1, 2, 2, 0, 0}) {
        Wait(0.5);
        EXPECT_THAT(object.Position(), IsAt(0, height, 0));
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBackUntilItIsKilled) {
    Tweens::Spin(object, {0, 720, 0}, 4).SetEase(Ease::Linear).SetLoops(Tween::Forever, Loop::Yoyo);
    Wait(4.5);
    // At 180 degrees a second the spin is at 720 after 4 s and, going back, at 630 after 4.5 s,
    // which faces as 270 does. Starting over would give 90 and (1, 0, 0).
    EXPECT_THAT(object.Forward(), IsAt(-1, 0, 0));
    Tweens::Kill(object);
    Wait(1);
    EXPECT_THAT(object.Forward(), IsAt(-1, 0, 0));
}

TEST_F(TweenTest, PathsAndJumpsPassThroughTheirTop) {
    SceneObject& jumper = Spawn();
    Tweens::Path(object, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    Tweens::Jump(jumper, {2, 0, 0}, 2, 1);
    for (const Vec3& place : {Vec3(1, 2, 0), Vec3(2, 0, 0)}) {
        Wait(0.5);
        EXPECT_THAT(object.Position(), IsAt(place.x, place.y, place.z));
        EXPECT_THAT(jumper.Position(), IsAt(place.x, place.y, place.z));
    }
}

TEST_F(TweenTest, APunchOnAPunchLeavesTheScaleAsItWas) {
    for (int punch = 0; punch < 2; ++punch) {
        Tweens::PunchScale(object, Vec3(0.1f), 0.5f, 2, 0.5f);
        Wait(0.25);
        // The second punch starts at a scale of 1.1. Taking that for the rest scale would give 1.2
        // here and leave 1.1 at the end.
        EXPECT_THAT(object.LocalScale(), IsAt(1.1f, 1.1f, 1.1f));
    }
    Wait(0.5);
    EXPECT_THAT(object.LocalScale(), IsAt(1, 1, 1));
}

} // namespace
