#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Character/Player.h"
#include "Root/UI/GoalClearanceUIController.h"
#include "Root/UI/SceneUI/SceneUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/StationTest.h"

#include <fmt/format.h>

namespace {

using namespace Root::UI;

/// Whether the two share more than a pixel.
bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 least = glm::max(a.Min(), b.Min());
    const Vec2 most = glm::min(a.Max(), b.Max());
    return most.x - least.x > 1 && most.y - least.y > 1;
}

bool IsWhollyOnScreen(const Rect& rect) {
    constexpr float Slack = 0.5f;
    return rect.x >= -Slack && rect.y >= -Slack && rect.Max().x <= ScreenSize().x + Slack &&
           rect.Max().y <= ScreenSize().y + Slack;
}

bool IsSeen(const RectTransform& element) {
    const auto* group = element.GetObject().Find<CanvasGroup>();
    return element.GetObject().IsActive() && (!group || group->alpha > 0);
}

RectTransform& Named(std::string_view name) {
    for (RectTransform* rect : Scenes::FindAll<RectTransform>())
        if (rect->GetObject().Name() == name)
            return *rect;
    throw std::runtime_error(fmt::format("there is no {}", name));
}

/// 9:16, 9:19.5 and 3:4.
class GoalClearanceTest : public StationTest, public testing::WithParamInterface<Vec2> {
protected:
    GoalClearanceTest() {
        launch.screenWidth = int(GetParam().x);
        launch.screenHeight = int(GetParam().y);
        Restart();
    }

    void SetUp() override {
        StationTest::SetUp();
        // Every button of the top right shows from this level on.
        BuyUpToLevel(8);
        Wait(1);
        clearance = Scenes::FindFirst<GoalClearanceUIController>();
        goal = Spawn();
        SceneUI::TargetDirectionUIController::Instance().SetTarget(*goal, "test", "Go there", 1000);
    }

    /// Puts the goal on the ground under that point of the screen.
    void PutGoalUnder(Vec2 point) const {
        const Camera& camera = *Camera::Main();
        const Vec3 near = camera.ScreenToWorld({point, camera.lens.nearClip});
        const Vec3 far = camera.ScreenToWorld({point, camera.lens.farClip});
        goal->SetPosition(Lerp(near, far, near.y / (near.y - far.y)));
    }

    /// Moves the goal in a straight line across the screen, a few pixels a frame, then holds it still for a
    /// second. Tells the first frames in which an element that a player sees covers the goal or is cut by the
    /// screen's edge.
    std::vector<std::string> Sweep(Vec2 from, Vec2 to) {
        std::vector<std::string> faults;
        const auto add = [&](std::string fault) {
            if (faults.size() < 4)
                faults.push_back(std::move(fault));
        };
        const int frames = int(Distance(from, to) / 4) + 1;
        for (int frame = 0; frame <= frames + 60; ++frame) {
            PutGoalUnder(Lerp(from, to, std::min(1.f, float(frame) / float(frames))));
            Frame();
            for (const auto& element : clearance->elements) {
                if (!IsSeen(*element.rect))
                    continue;
                const Rect bounds = element.rect->ScreenBounds();
                const std::string name = element.rect->GetObject().Name();
                if (!IsWhollyOnScreen(bounds))
                    add(fmt::format("{} is cut in frame {}", name, frame));
                for (const Rect& part : clearance->GoalFootprint())
                    if (Overlap(bounds, part))
                        add(fmt::format("{} covers the goal in frame {}", name, frame));
            }
        }
        return faults;
    }

    Ref<GoalClearanceUIController> clearance;
    Ref<SceneObject> goal;
};

TEST_P(GoalClearanceTest, AGoalThatCrossesAnElementIsNeverCoveredAndTheElementStaysWhole) {
    // Each element sees the goal come at it from the four sides, pass under it and stop just beyond.
    const Rect screen = ScreenRect();
    for (const auto& element : clearance->elements) {
        if (!IsSeen(*element.rect))
            continue;
        const Rect home = element.rect->ScreenBounds();
        const Vec2 middle = home.Center();
        const float beyond = 70;
        for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 reach = home.Size() * 0.5f + beyond;
            const Vec2 to = glm::clamp(middle + way * reach, Vec2(10), screen.Size() - 10.f);
            const Vec2 from = glm::clamp(middle - way * (reach + 200.f), Vec2(10), screen.Size() - 10.f);
            EXPECT_THAT(Sweep(from, to), testing::IsEmpty()) << element.rect->GetObject().Name();
        }
    }
}

TEST_P(GoalClearanceTest, AButtonSlidesAsideWhereThereIsRoomAndComesBackWhenTheGoalHasGone) {
    // The lowest button has the whole ground beside it.
    const RectTransform& button = Named("mapButton");
    const Rect home = button.ScreenBounds();
    PutGoalUnder(home.Center());
    Wait(1);
    EXPECT_TRUE(IsSeen(button));
    EXPECT_TRUE(button.GetObject().Get<CanvasGroup>().takesPresses);
    EXPECT_LT(button.ScreenBounds().Max().x, home.Center().x);

    PutGoalUnder(ScreenSize() * 0.3f);
    Wait(1);
    EXPECT_EQ(button.ScreenBounds(), home);
}

TEST_P(GoalClearanceTest, TheStarsBarLetsAGoalSweepingDownPassAndIsHomeOnceItHas) {
    // As when the camera glides back to the player from a look: the goal comes in over the top of the screen
    // and runs down it, some 40 pixels a frame. The stars bar has no room above it, so it gives way below the
    // goal while the goal crosses its home, and is home again as soon as the goal has passed. A goal with no
    // words, as the empty tank's, leaves it the whole screen below.
    auto& goals = SceneUI::TargetDirectionUIController::Instance();
    goals.ClearTarget("test");
    goals.SetTarget(*goal, "test", "", 1000);
    const RectTransform& stars = Named("Stars");
    const Rect home = stars.ScreenBounds();
    const float x = home.Center().x, top = ScreenSize().y + 60, bottom = ScreenSize().y * 0.3f;
    float furthest = 0;
    for (float y = top; y > bottom; y -= 40) {
        PutGoalUnder({x, y});
        Frame();
        furthest = std::max(furthest, home.y - stars.ScreenBounds().y);
        if (const auto goalNow = clearance->GoalFootprint();
            !goalNow.empty() && goalNow[0].Max().y < home.y - 60)
            EXPECT_EQ(stars.ScreenBounds().y, home.y) << "with the goal under " << y;
    }
    EXPECT_LT(furthest, ScreenSize().y * 0.25f);
}

TEST_P(GoalClearanceTest, AButtonWithNoRoomStepsOutOfSightUntilTheGoalHasGone) {
    // The first button has the edge of the screen on one side and the wallet on the other.
    const RectTransform& button = Named("settingsButton");
    const Rect home = button.ScreenBounds();
    PutGoalUnder(home.Center());
    Frame();
    EXPECT_FALSE(IsSeen(button));
    EXPECT_FALSE(button.GetObject().Get<CanvasGroup>().takesPresses);

    PutGoalUnder(ScreenSize() * 0.3f);
    Wait(0.2);
    EXPECT_FALSE(IsSeen(button));
    Wait(0.6);
    EXPECT_TRUE(IsSeen(button));
    EXPECT_TRUE(button.GetObject().Get<CanvasGroup>().takesPresses);
    EXPECT_EQ(button.ScreenBounds(), home);
}

TEST_P(GoalClearanceTest, TheGoalsWordsSlideOffItsMarkAndGoHomeWhenItGoes) {
    const RectTransform& words = Named("Goal");
    const Rect home = words.ScreenBounds();
    for (const bool isCleared : {false, true}) {
        PutGoalUnder(home.Center());
        Wait(1);
        for (const Rect& part : clearance->GoalFootprint())
            EXPECT_FALSE(Overlap(words.ScreenBounds(), part)) << isCleared;
        EXPECT_LT(words.ScreenBounds().y, home.y);
        if (isCleared)
            SceneUI::TargetDirectionUIController::Instance().ClearTarget("test");
        else
            PutGoalUnder(ScreenSize() * Vec2(0.5f, 0.2f));
        Wait(2);
        EXPECT_EQ(words.ScreenBounds(), home) << isCleared;
        if (isCleared)
            SceneUI::TargetDirectionUIController::Instance().SetTarget(*goal, "test", "Go there", 1000);
    }
}

TEST_P(GoalClearanceTest, ASignOverTheGoalFadesAndComesBackWhenTheGoalHasGone) {
    // Above the character, whom the sign would also give way to.
    const Vec2 over = ScreenSize() * Vec2(0.5f, 0.72f);
    PutGoalUnder(over);
    SceneObject& sign = SceneUI::SceneUIController::Instance().CreateNoFuelIndicator(Spawn(goal->Position()));
    const auto& group = sign.Get<CanvasGroup>();
    Wait(1);
    EXPECT_EQ(group.alpha, 0);
    // Hidden while it gives way, it is seen again when it next shows away from the goal.
    sign.SetActive(false);
    PutGoalUnder(ScreenSize() * Vec2(0.5f, 0.2f));
    Wait(1);
    sign.SetActive(true);
    Wait(1);
    EXPECT_EQ(group.alpha, 1);
    PutGoalUnder(over);
    Wait(1);
    EXPECT_EQ(group.alpha, 0);
    SceneUI::TargetDirectionUIController::Instance().ClearTarget("test");
    Wait(1);
    EXPECT_EQ(group.alpha, 1);
}

TEST_P(GoalClearanceTest, ASignOverTheCharacterFadesUntilTheCharacterHasWalkedOn) {
    SceneUI::TargetDirectionUIController::Instance().ClearTarget("test");
    const Vec3 place = Scenes::FindFirst<Root::Character::Player>()->Position();
    SceneObject& sign = SceneUI::SceneUIController::Instance().CreateNoFuelIndicator(Spawn(place));
    const auto& group = sign.Get<CanvasGroup>();
    Wait(1);
    EXPECT_EQ(group.alpha, 0) << "with no goal";
    StandAt(place + Vec3(6, 0, 0));
    Wait(1);
    EXPECT_EQ(group.alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GoalClearanceTest,
                         testing::Values(Vec2(540, 960), Vec2(540, 1170), Vec2(720, 960)),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

} // namespace
