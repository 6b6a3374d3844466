/*
 * Checks that an animator's poser runs for drawn pictures and not for frames, while triggers are
 * heard at once.
 */
#include "Engine/Animation/Animator.h"

#include "Support/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    void Draw() {
        runtime->Draw([] {});
    }

    Animator& animator = Spawn<Animator>();
};

} // namespace

TEST_F(AnimatorTest, PosesOnlyForPicturesAndBlendsBetweenThem) {
    std::vector<float> walking;
    // Adds one weight per drawing, so the list also counts the calls.
    animator.poser = [&](Animator& a) { walking.push_back(a.Weight("State", 1)); };
    animator.SetInt("State", 1);
    Wait(1);
    EXPECT_TRUE(walking.empty());

    Draw();
    animator.SetInt("State", 2);
    Frame();
    Draw();
    Wait(1);
    Draw();
    // The first picture shows the state in full. One frame after the change 0.78 of it is left, a
    // second later nothing.
    EXPECT_THAT(walking,
                testing::ElementsAre(1, testing::FloatNear(0.78f, 0.02f), testing::FloatNear(0, 1e-3f)));
}

TEST_F(AnimatorTest, ATriggerIsHeardWithoutDrawing) {
    bool isShown = false;
    animator.onTrigger.AddDetached([&](ParameterId id) { isShown = id == "Show"; });
    EXPECT_EQ(animator.SecondsSince("Show"), INFINITY);
    animator.SetTrigger("Show");
    EXPECT_TRUE(isShown);
    Wait(0.5);
    EXPECT_NEAR(animator.SecondsSince("Show"), 0.5, 0.02);
}
