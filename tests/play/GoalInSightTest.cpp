#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Graphics/Camera.h"
#include "Root/Train/IBaseTrainController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/StoryTest.h"
#include "drive/Goal.h"

#include <fmt/format.h>

#include <set>

namespace {

using Root::UI::SceneUI::TargetDirectionUIController;

/// The goal's mark on the ground is no wider than this about its target.
constexpr float MarkRadius = 1;

/// Whether the two share more than a pixel on the screen.
bool Covers(const Rect& a, const Rect& b) {
    const Vec2 least = glm::max(glm::max(a.Min(), b.Min()), Vec2(0));
    const Vec2 most = glm::min(glm::min(a.Max(), b.Max()), ScreenSize());
    return most.x - least.x > 1 && most.y - least.y > 1;
}

bool IsWhollyOnScreen(const Rect& element) {
    constexpr float Slack = 1;
    return element.x >= -Slack && element.y >= -Slack &&
           element.x + element.width <= ScreenSize().x + Slack &&
           element.y + element.height <= ScreenSize().y + Slack;
}

SceneObject* Named(std::string_view name) {
    for (RectTransform* rect : Scenes::FindAll<RectTransform>())
        if (rect->GetObject().Name() == name)
            return &rect->GetObject();
    return nullptr;
}

/// What the player sees of the goal: the arrow while it shows, and the target with its mark.
std::vector<Rect> GoalOnScreen() {
    const auto* guide = TargetDirectionUIController::Find();
    const auto chosen = guide ? guide->ChosenTarget() : nullptr;
    if (!chosen || !chosen->Target)
        return {};
    std::vector<Rect> parts;
    if (guide->arrow->IsActive())
        for (const RectTransform* part : guide->arrow->FindAllInChildren<RectTransform>())
            parts.push_back(part->ScreenBounds());
    const Vec3 target = chosen->Target->Position();
    Vec2 least(INFINITY), most(-INFINITY);
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
        const Vec3 seen = Camera::Main()->WorldToScreen(Vec3(target.x, 0, target.z) + corner * MarkRadius);
        if (seen.z <= 0)
            return parts;
        least = glm::min(least, Vec2(seen));
        most = glm::max(most, Vec2(seen));
    }
    parts.push_back(Rect::At(least, most - least));
    return parts;
}

/// Whether a player sees it: it is shown, and not faded out.
bool IsSeen(const SceneObject& element) {
    if (!element.IsActive())
        return false;
    for (const SceneObject* object = &element; object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->alpha <= 0)
            return false;
    return true;
}

/// The buttons and badges that a player sees during play, by name: each offer, or the two lists of them, in
/// which new offers slide in from the edge.
std::vector<std::pair<std::string, Rect>> HudOnScreen(bool eachOffer) {
    std::vector<std::pair<std::string, Rect>> elements;
    const auto add = [&](const SceneObject* element) {
        if (element && IsSeen(*element))
            elements.emplace_back(element->Name(), element->Get<RectTransform>().ScreenBounds());
    };
    add(Named("Wallet"));
    add(Named("Stars"));
    if (const SceneObject* hud = Named("Hud"))
        for (const Button* button : hud->FindAllInChildren<Button>())
            add(&button->GetObject());
    for (const char* list : {"Boosts", "Notifications"})
        if (const SceneObject* offers = Named(list); offers && eachOffer)
            for (const SceneObject* offer : offers->Children())
                add(offer);
        else
            add(offers);
    return elements;
}

bool AreTutorialsPassed() {
    const auto tutorials = Scenes::FindAll<Root::Train::IBaseTrainController>(Inactive::Include);
    return tutorials.size() == 4 &&
           std::ranges::all_of(tutorials, &Root::Train::IBaseTrainController::IsTrainPassed);
}

class GoalInSightTest : public StoryTest, public testing::WithParamInterface<App::PixelSize> {
protected:
    GoalInSightTest() { options.framesPerSecond = 15; }

    /// Walks out from where the player stands and back, in eight ways, as someone looking around would: the
    /// goal then crosses every part of the screen. Returns how many of the walks were made; a pop-up in the
    /// way leaves one out.
    int LookAround() {
        int walks = 0;
        for (int way = 0; way < 8; ++way) {
            const Vec2 stick(std::cos(float(way) * Pi / 4), std::sin(float(way) * Pi / 4));
            try {
                Play(fmt::format("stick {} {} 1.2\nstick {} {} 1.2", stick.x, stick.y, -stick.x, -stick.y));
                ++walks;
            } catch (const Drive::CommandError&) {
                Play("wait 0.5");
            }
        }
        return walks;
    }
};

TEST_P(GoalInSightTest, ButtonsAndBadgesStayWholeOnTheScreenAndOffTheGoalAlongTheTutorials) {
    const App::PixelSize size = GetParam();
    const TempDirectory freshSave;
    options.dataDirectory = freshSave.Path();
    options.size = size;
    Launch();
    std::vector<std::string> covered, cut;
    driver->afterFrame.AddDetached([&] {
        if (!Camera::Main() || covered.size() + cut.size() >= 5)
            return;
        const std::vector<Rect> goal = GoalOnScreen();
        for (const auto& [name, element] : HudOnScreen(true))
            if (std::ranges::any_of(goal, [&](const Rect& part) { return Covers(element, part); }))
                covered.push_back(fmt::format("{} at {:.1f} s: {}", name, Clock::Time(),
                                              TargetDirectionUIController::Find()->ChosenTarget()->Text));
        for (const auto& [name, element] : HudOnScreen(false))
            if (!IsWhollyOnScreen(element))
                cut.push_back(fmt::format("{} at {:.1f} s", name, Clock::Time()));
    });
    std::set<std::string> goals;
    int walks = 0;
    while (!AreTutorialsPassed() && Clock::Time() < 40 * 60) {
        Play("autopilot for 1");
        const auto goal = Drive::FindShownGoal();
        if (goal && !goal->text.empty() && goals.insert(goal->text).second)
            walks += LookAround();
    }
    const std::string shape = fmt::format("{}x{}", size.width, size.height);
    EXPECT_TRUE(AreTutorialsPassed()) << shape;
    EXPECT_GE(goals.size(), 10u) << shape;
    EXPECT_GE(walks, 60) << shape;
    EXPECT_THAT(covered, testing::IsEmpty()) << shape;
    EXPECT_THAT(cut, testing::IsEmpty()) << shape;
}

// 9:16, 9:19.5 and 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, GoalInSightTest,
                         testing::Values(App::PixelSize{540, 960}, App::PixelSize{540, 1170},
                                         App::PixelSize{720, 960}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
