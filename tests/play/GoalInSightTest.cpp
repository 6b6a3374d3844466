#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Character/Player.h"
#include "Root/Train/IBaseTrainController.h"
#include "Root/UI/AdNotificationsUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Support/StoryTest.h"
#include "drive/Goal.h"
#include "drive/Marks.h"
#include "drive/Purchases.h"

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

TEST_P(GoalInSightTest, OffersLeaveTheFuelLoopInSightFromEachOfItsStops) {
    // Whoever stands at one stop of the loop sees the others that the screen shows whole: the tank's stand
    // and its gauge, the tanker's nozzle, the pumps' holders. The goal names only one of them, and not
    // always, so the running boosts and the cards that offer money keep off them all.
    const App::PixelSize size = GetParam();
    options.size = size;
    for (const char* mapId : {"inception", "second_map"}) {
        SCOPED_TRACE(mapId);
        const TempDirectory save;
        options.dataDirectory = save.Path();
        Drive::WriteBoughtSave(options.dataDirectory, mapId, 3);
        Launch();
        Play("wait 3");
        // The camera stays on the player: no tour of what is for sale.
        Root::Camera::CameraScheduler::Block("test");
        Root::UnitsUpgrades::EntitiesTempBoostManager::AddBoost(Root::UnitsUpgrades::TempBoostType::Speed, 1,
                                                                600);
        Root::UI::AdNotificationsUIController::Instance().TryShowAdNotification({.ActiveTime = 600});
        std::vector<std::pair<std::string, Drive::Outline>> stops;
        for (Drive::Mark& mark : Drive::SurveyMarks(Drive::Hidden::Include))
            if (mark.kind == "tank" || (mark.kind == "holder" && !mark.name.starts_with("pump-3")))
                stops.emplace_back(mark.name, std::move(mark.drawn));
        ASSERT_GE(stops.size(), 5u);
        auto& player = *Scenes::FindFirst<Root::Character::Player>();
        std::vector<std::string> covered;
        for (const auto& [standName, standAt] : stops) {
            const Vec2 middle = Drive::MiddleOf(standAt);
            player.Get<RigidBody>().Teleport({middle.x, 0, middle.y});
            Play("wait 1.5");
            std::vector<std::pair<std::string, Rect>> seen;
            for (const auto& [name, outline] : stops) {
                Vec2 least(INFINITY), most(-INFINITY);
                for (const Vec2& corner : outline) {
                    const Vec2 point(Camera::Main()->WorldToScreen({corner.x, 0, corner.y}));
                    least = glm::min(least, point);
                    most = glm::max(most, point);
                }
                if (const Rect mark = Rect::At(least, most - least); IsWhollyOnScreen(mark))
                    seen.emplace_back(name, mark);
            }
            if (const SceneObject* gauge = Named("FuelGauge");
                gauge && IsSeen(*gauge) && IsWhollyOnScreen(gauge->Get<RectTransform>().ScreenBounds()))
                seen.emplace_back("the tank's gauge", gauge->Get<RectTransform>().ScreenBounds());
            for (const auto& [element, bounds] : HudOnScreen(true))
                for (const auto& [name, mark] : seen)
                    if ((element == "BoostBadge" || element == "NotificationCard") && Covers(bounds, mark))
                        covered.push_back(fmt::format("{} covers {} from {}", element, name, standName));
        }
        EXPECT_THAT(covered, testing::IsEmpty()) << fmt::format("{}x{}", size.width, size.height);
        driver.reset();
    }
}

// 9:16, 9:19.5 and 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, GoalInSightTest,
                         testing::Values(App::PixelSize{540, 960}, App::PixelSize{540, 1170},
                                         App::PixelSize{720, 960}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
