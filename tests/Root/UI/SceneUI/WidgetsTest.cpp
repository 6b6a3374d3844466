/*
 * Checks the widgets drawn on the screen for things in the scene: signs, emojis and labels that
 * follow a target, a pulsing indicator, and the current goal with its text and arrow. A test
 * spawns a target, has a controller tie a widget to it, then moves, hides or destroys the target
 * and compares the widget with what the camera makes of that place. Frames have to run between a
 * change of the target and the check, as the widgets catch up while the engine runs.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Train/GoalLabelUIController.h"
#include "Root/UI/SceneUI/FollowSceneElement.h"
#include "Root/UI/SceneUI/SceneUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/StationTest.h"

using namespace Root::UI::SceneUI;
using WidgetsTest = StationTest;

namespace {
// The arrow must turn the same way for this place as for z = -20. A perspective projection mirrors
// points behind the camera, so its raw result would point the opposite way.
const Vec3 BehindTheCamera{0, 0, -80};

// Returns the first match. It throws when there is none, so that a renamed element fails the test
// with its name instead of leaving a null to follow.
const RectTransform& Named(std::string_view name) {
    for (const RectTransform* rect : Scenes::FindAll<RectTransform>())
        if (rect->GetObject().Name() == name)
            return *rect;
    throw std::runtime_error(std::string("there is no ") + std::string(name));
}
} // namespace

TEST_F(WidgetsTest, AWidgetFollowsItsTargetAndGoesWithItEvenWhileHidden) {
    SceneObject& target = Spawn({2, 1, 3});
    // Both widgets are held as Refs, which test false once their object is gone, so they can still
    // be asked about after the target is destroyed.
    const Ref<SceneObject> sign = SceneUIController::Instance().CreateNoSeatsIndicator(target);
    const Ref<EmojiUIController> hidden = SceneUIController::Instance().CreateEmojiUI(target);
    const auto& rect = sign->Get<RectTransform>();
    Frame();
    EXPECT_LT(Distance(rect.ScreenPosition(), Vec2(Camera::Main()->WorldToScreen(target.Position()))), 0.1);

    // Five units behind the camera, where a mirrored projection could bring the sign back onto the
    // screen.
    target.SetPosition(Camera::Main()->Position() - Camera::Main()->GetObject().Forward() * 5.f);
    Frame();
    EXPECT_FALSE(ScreenRect().Contains(rect.ScreenPosition()));

    target.Destroy();
    Frame(2);
    EXPECT_FALSE(sign);
    EXPECT_FALSE(hidden);
}

TEST_F(WidgetsTest, TheMaxLabelStaysWholeOnTheScreenOverAPointAtItsEdge) {
    SceneObject& target = Spawn();
    const Ref<SceneObject> label = SceneUIController::Instance().CreateMaxLabel(target);
    // The bounds are taken from the parent of the text, not from the label's root: the root marks
    // the followed point, while this body may shift to stay on the screen.
    const auto& body = label->FindInChildren<Label>()->GetObject().Parent()->Get<RectTransform>();
    const Camera& camera = *Camera::Main();
    const Vec2 screen = ScreenSize();
    for (const Vec2& point :
         {screen / 2.f, Vec2(2, screen.y / 2), Vec2(screen.x - 2, screen.y / 2),
          Vec2(screen.x / 2, screen.y - 2), Vec2(3, 3), screen - 3.f, Vec2(screen.x - 3, screen.y * 0.7f)}) {
        // Puts the target 20 units in front of the camera, exactly under the chosen screen point.
        target.SetPosition(camera.ScreenToWorld({point, 20}));
        Wait(0.5);
        const Rect bounds = body.ScreenBounds();
        EXPECT_GE(bounds.x, 0) << point.x << ", " << point.y;
        EXPECT_GE(bounds.y, 0) << point.x << ", " << point.y;
        EXPECT_LE(bounds.Max().x, screen.x) << point.x << ", " << point.y;
        EXPECT_LE(bounds.Max().y, screen.y) << point.x << ", " << point.y;
        // The buttons and the top row, which are drawn over it, leave it in sight.
        std::vector<const SceneObject*> over{&Named("Wallet").GetObject(), &Named("Stars").GetObject()};
        for (const SceneObject* button : Named("Buttons").GetObject().Children())
            if (button->IsActive())
                over.push_back(button);
        // The wallet, the stars and at least two active buttons; with fewer, the overlap check
        // below would pass with little to compare.
        ASSERT_GE(over.size(), 4u);
        for (const SceneObject* element : over) {
            const std::string& name = element->Name();
            const Rect button = element->Get<RectTransform>().ScreenBounds();
            // The overlap of two rectangles runs from the larger minimum to the smaller maximum.
            // Spans 10 to 50 and 40 to 90 share 40 to 50; spans 10 to 30 and 40 to 90 give 40 to
            // 30, which is no overlap. Both axes must overlap, and touching edges do not count.
            const Vec2 least = glm::max(bounds.Min(), button.Min()),
                       most = glm::min(bounds.Max(), button.Max());
            EXPECT_FALSE(most.x > least.x && most.y > least.y)
                << name << " at " << point.x << ", " << point.y;
        }
        // It stays by its point, and right over it where there is room.
        EXPECT_LT(Distance(bounds.Center(), point), 2 * bounds.width) << point.x << ", " << point.y;
        if (point == screen / 2.f)
            EXPECT_LT(Distance(label->Get<RectTransform>().ScreenPosition(), point), 0.1);
    }
}

TEST_F(WidgetsTest, AFollowingElementHangsTwoAboveItsTarget) {
    SceneObject& element = SceneUIController::Instance().canvas->AddChild("Element");
    const auto& rect = element.Add<RectTransform>();
    element.Add<FollowSceneElement>().target = Spawn({2, 0, 3});
    Wait(1);
    EXPECT_LT(Distance(rect.ScreenPosition(), Vec2(Camera::Main()->WorldToScreen({2, 2, 3}))), 0.1);
}

TEST_F(WidgetsTest, AnIndicatorPulsesAboutItsOwnScaleAgainAndAgain) {
    auto& indicator = SceneUIController::Instance().CreateActionIndicator(Spawn());
    // Half a second into a pulse the scale is a tenth above its own: 2 x 1.1 = 2.2. The second
    // round shows that the base was not picked up in mid-pulse, which would make the peak 2.42.
    indicator.GetObject().SetLocalScale(2);
    for (int round = 0; round < 2; ++round) {
        indicator.StartPulse();
        Wait(0.5);
        EXPECT_NEAR(indicator.GetObject().LocalScale().x, 2.2, 0.01);
        // Show comes while the pulse is running, and the scale must still return to exactly 2
        // afterwards.
        indicator.Show();
        indicator.StopPulse();
        Wait(0.6);
        EXPECT_EQ(indicator.GetObject().LocalScale().x, 2);
    }
}

TEST_F(WidgetsTest, AnEmojiRisesAndFadesBeforeAnotherMayShow) {
    auto& emoji = SceneUIController::Instance().CreateEmojiUI(Spawn());
    emoji.ShowEmoji(EmojiType::MoneyLover);
    const Picture shown = emoji.image->picture;
    Wait(0.9);
    // Comes 0.9 s into the first emoji, so it must change neither the picture nor the opacity. By
    // 1.9 s the emoji is more than half faded, and by 3.1 s it is gone.
    emoji.ShowEmoji(EmojiType::DownedPlayer);
    EXPECT_EQ(emoji.image->picture, shown);
    EXPECT_EQ(emoji.image->color.a, 1);
    Wait(1);
    EXPECT_LT(emoji.image->color.a, 0.5);
    Wait(1.2);
    EXPECT_FALSE(emoji.IsShown());

    // With the first emoji over, the next one is accepted, and must start at full opacity, not at
    // the faded value left behind.
    emoji.ShowEmoji(EmojiType::DownedPlayer);
    Wait(0.5);
    EXPECT_TRUE(emoji.IsShown());
    EXPECT_EQ(emoji.image->color.a, 1);
}

TEST_F(WidgetsTest, TheGoalIsTheFirstOfTheHighestPriority) {
    auto& goals = TargetDirectionUIController::Instance();
    // Runs a frame before reading, so that the label has taken in the latest change of targets.
    const auto label = [&] {
        Frame();
        return Root::Train::GoalLabelUIController::Instance().goalLabel->GetText();
    };
    goals.SetTarget(Spawn(), "a", "A", 1);
    goals.SetTarget(Spawn(), "b", "B", 2);
    goals.SetTarget(Spawn(), "c", "C", 2);
    // Type "a" already has a target, so this call is dropped despite its priority of 9. The order
    // stays B, then C, which ties at 2 but came later, then A.
    goals.SetTarget(Spawn(), "a", "Ignored", 9);
    for (const auto& [text, type] : {std::pair{"B", "b"}, {"C", "c"}, {"A", "a"}}) {
        EXPECT_EQ(label(), text);
        goals.ClearTarget(type);
    }
    EXPECT_EQ(label(), "");
}

TEST_F(WidgetsTest, TheGoalArrowTurnsToWhatIsOffTheScreen) {
    auto& goals = TargetDirectionUIController::Instance();
    SceneObject& target = Spawn();
    goals.SetTarget(target, "goal", "", 0);
    Frame();
    EXPECT_FALSE(goals.arrow->IsActive());

    for (const auto& [place, angle] :
         {std::pair{Vec3(30, 1, 0), 180.f}, {{0, 1, 60}, -90}, {{0, 1, -20}, 90}, {BehindTheCamera, 90}}) {
        target.SetPosition(place);
        Frame();
        EXPECT_TRUE(goals.arrow->IsActive());
        // Compared as a difference of angles, since -90 and 270 are the same turn.
        EXPECT_NEAR(DeltaAngle(goals.arrow->LocalEuler().z, angle), 0, 1) << place.z;
    }
}

TEST_F(WidgetsTest, TheGoalArrowLeavesWhatHasGoneAway) {
    auto& goals = TargetDirectionUIController::Instance();
    const auto& label = *Root::Train::GoalLabelUIController::Instance().goalLabel;
    SceneObject& near = Spawn({30, 1, 0});
    SceneObject& car = Spawn({0, 1, 60});
    SceneObject& buyPoint = Spawn({0, 1, -20});
    goals.SetTarget(near, "near", "Near", 1);
    goals.SetTarget(car, "car", "Car", 3);
    goals.SetTarget(buyPoint, "buy", "Buy", 2);
    Frame();
    EXPECT_EQ(label.GetText(), "Car");

    car.Destroy();
    // A hidden target is passed over but keeps its place, while the destroyed car is forgotten. Of
    // the priorities 1, 3 and 2, only the 1 of "Near" is left.
    buyPoint.SetActive(false);
    Frame(2);
    EXPECT_EQ(label.GetText(), "Near");
    EXPECT_NEAR(DeltaAngle(goals.arrow->LocalEuler().z, 180), 0, 1);
    // A place that has gone is no longer the goal of its type, which can be set anew.
    goals.SetTarget(Spawn({0, 1, 60}), "car", "Next car", 3);
    Frame();
    EXPECT_EQ(label.GetText(), "Next car");

    goals.ClearTarget("car");
    near.Destroy();
    Frame(2);
    EXPECT_FALSE(goals.arrow->IsActive());
    EXPECT_EQ(label.GetText(), "");
    // The buy point was never cleared, so it becomes the goal again as soon as it is active,
    // without another SetTarget.
    buyPoint.SetActive(true);
    Frame();
    EXPECT_EQ(label.GetText(), "Buy");
    EXPECT_NEAR(DeltaAngle(goals.arrow->LocalEuler().z, 90), 0, 1);
}
