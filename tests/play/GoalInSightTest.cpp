#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Navigation/Footprint.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Camera/CameraScheduler.h"
#include "Root/Character/Player.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasTankController.h"
#include "Root/GasProduction/GasTankHelperController.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/StructureUpgrades/ProductionStructuresManager.h"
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

/// The box on the screen around points of the world; none when one of them is behind the camera.
std::optional<Rect> SeenAround(const std::vector<Vec3>& points) {
    Vec2 least(INFINITY), most(-INFINITY);
    for (const Vec3& point : points) {
        const Vec3 seen = Camera::Main()->WorldToScreen(point);
        if (seen.z <= 0)
            return std::nullopt;
        least = glm::min(least, Vec2(seen));
        most = glm::max(most, Vec2(seen));
    }
    return Rect::At(least, most - least);
}

/// What the player sees of the goal: the arrow while it shows, and the target with its mark, which is the
/// outline given or else a square about the target.
std::vector<Rect> GoalOnScreen(const Drive::Outline* mark = nullptr) {
    const auto* guide = TargetDirectionUIController::Find();
    const auto chosen = guide ? guide->ChosenTarget() : nullptr;
    if (!chosen || !chosen->Target)
        return {};
    std::vector<Rect> parts;
    if (guide->arrow->IsActive())
        for (const RectTransform* part : guide->arrow->FindAllInChildren<RectTransform>())
            parts.push_back(part->ScreenBounds());
    const Vec3 target = chosen->Target->Position();
    std::vector<Vec3> ground;
    if (mark)
        for (const Vec2& corner : *mark)
            ground.emplace_back(corner.x, 0, corner.y);
    else
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)})
            ground.push_back(Vec3(target.x, 0, target.z) + corner * MarkRadius);
    if (const auto around = SeenAround(ground))
        parts.push_back(*around);
    return parts;
}

/// The mark that a goal at the point names: the one drawn nearest to it, within a step.
const Drive::Mark* NamedMark(const std::vector<Drive::Mark>& marks, Vec3 target) {
    const Drive::Mark* nearest = nullptr;
    float distance = 1;
    for (const Drive::Mark& mark : marks)
        if (const float away = Drive::DistanceOutside(mark.drawn, OnGround(target)); away < distance)
            nearest = &mark, distance = away;
    return nearest;
}

/// The box on the screen around a body.
Rect ScreenBoundsOf(const Collider& body) {
    const Bounds bounds = body.Bounds();
    std::vector<Vec3> corners;
    for (const float x : {bounds.min.x, bounds.max.x})
        for (const float y : {bounds.min.y, bounds.max.y})
            for (const float z : {bounds.min.z, bounds.max.z})
                corners.emplace_back(x, y, z);
    return SeenAround(corners).value_or(Rect{});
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

/// Everything drawn over the play that a player sees, by name: the buttons and badges of the screen, the
/// goal's words on their plate, and the labels that hang over the world.
std::vector<std::pair<std::string, Rect>> OverThePlay() {
    std::vector<std::pair<std::string, Rect>> elements = HudOnScreen(true);
    if (const SceneObject* words = Named("goalLabel"); words && IsSeen(*words)) {
        const auto& label = words->Get<Label>();
        const Rect text = words->Get<RectTransform>().ScreenBounds();
        const Vec2 plate =
            label.plate ? label.plate->padding * Placement::Of(*words).toScreen.Scale() : Vec2(0);
        if (!label.GetText().empty())
            elements.emplace_back("the goal's words",
                                  Rect::At(text.Min() - plate, text.Size() + 2.f * plate));
    }
    if (const SceneObject* widgets = Named("Widgets"))
        for (const SceneObject* widget : widgets->Children())
            if (IsSeen(*widget)) {
                if (const Rect own = widget->Get<RectTransform>().ScreenBounds(); own.width > 0)
                    elements.emplace_back(widget->Name(), own);
                for (const SceneObject* part : widget->Children())
                    if (IsSeen(*part))
                        elements.emplace_back(widget->Name(), part->Get<RectTransform>().ScreenBounds());
            }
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

TEST_P(GoalInSightTest, NothingDrawnOverThePlayCoversTheGoalAroundTheFuelLoop) {
    // From each stop of the fuel loop, with offers showing, the goal names in turn each place of the loop
    // that the game points at. No button, badge or label over the play then covers the mark that the goal
    // names, the character standing on it, or the arrow.
    const App::PixelSize size = GetParam();
    options.size = size;
    std::set<std::string> covered;
    // Where the tank's next level has just come on offer.
    const std::vector<std::tuple<const char*, int, std::vector<const char*>>> maps{
        {"inception", 5, {"gas-worker-2", "toilet-area-2", "toilet-room-3", "toilet-room-4"}},
        {"second_map", 3, {"gas-worker-1"}},
    };
    for (const auto& [mapId, level, purchases] : maps) {
        SCOPED_TRACE(mapId);
        const TempDirectory save;
        options.dataDirectory = save.Path();
        Drive::WriteBoughtSave(options.dataDirectory, mapId, level, 100000);
        Launch();
        Play("wait 1");
        for (const char* structureId : purchases)
            Root::StructureUpgrades::ProductionStructuresManager::ChangeLevel(
                structureId, 1, Root::Progress::MapsManager::CurrentMap());
        // They may open the next level, whose pop-up is put away.
        Play("wait 4");
        if (Screen::FindPressPoint("hideButton"))
            Play("press hideButton\nwait 1");
        ASSERT_FALSE(Screen::FindPressPoint("hideButton"));
        Root::Camera::CameraScheduler::Block("test");
        Root::UnitsUpgrades::EntitiesTempBoostManager::AddBoost(Root::UnitsUpgrades::TempBoostType::Speed, 1,
                                                                600);
        Root::UI::AdNotificationsUIController::Instance().TryShowAdNotification({.ActiveTime = 600});
        const std::vector<Drive::Mark> marks = Drive::SurveyMarks(Drive::Hidden::Include);
        const auto& helper = *Scenes::FindFirst<Root::GasProduction::GasTankHelperController>();
        std::vector<std::pair<std::string, Ref<SceneObject>>> goals{
            {"the tanker", helper.gasTankerCarPoint->GetObject()},
            {"the tank", helper.gasTankPoint->GetObject()},
            {"the empty tank", helper.gasTank->arrowPosition},
        };
        const auto isOnTheLoop = [](const Drive::Mark& mark) {
            return mark.kind == "tank" || mark.name == "tanker" || mark.name.starts_with("pump-1") ||
                   mark.name.starts_with("pump-2") || mark.name.starts_with("gas-tank");
        };
        for (const auto* holder : Scenes::FindAll<Root::GasProduction::GasPumpHolderController>())
            if (holder->GetObject().IsActive() && holder->defaultPosition)
                if (const Drive::Mark* named = NamedMark(marks, holder->defaultPosition->Position());
                    named && isOnTheLoop(*named))
                    goals.emplace_back(named->name, holder->defaultPosition);
        for (auto* point : Scenes::FindAll<Root::StructureUpgrades::BuyPointController>())
            if (point->GetObject().IsActive() && point->ProductionStructureId().starts_with("gas-tank"))
                goals.emplace_back("the tank's buy point", point->GetObject());
        std::vector<std::pair<std::string, Vec2>> stops;
        for (const Drive::Mark& mark : marks)
            if (isOnTheLoop(mark) && mark.kind != "fuel hole")
                stops.emplace_back(fmt::format("{} {}", mark.kind, mark.name), Drive::MiddleOf(mark.drawn));
        ASSERT_EQ(stops.size(), 7u);
        auto& player = *Scenes::FindFirst<Root::Character::Player>();
        auto& guide = TargetDirectionUIController::Instance();
        for (const auto& [standName, standAt] : stops) {
            player.Get<RigidBody>().Teleport({standAt.x, 0, standAt.y});
            Play("wait 1");
            for (const auto& [goalName, target] : goals) {
                if (!target->IsActive())
                    continue;
                guide.SetTranslatedTarget(*target, "test", "goals.trains.gas.fill-tanker", 1000);
                Play("wait 1");
                const Drive::Mark* named = NamedMark(marks, target->Position());
                std::vector<Rect> goal = GoalOnScreen(named ? &named->drawn : nullptr);
                if (named && Drive::DistanceOutside(named->drawn, OnGround(player.Position())) == 0)
                    goal.push_back(ScreenBoundsOf(player.Get<Collider>()));
                for (const auto& [element, bounds] : OverThePlay())
                    if (std::ranges::any_of(goal, [&](const Rect& part) { return Covers(bounds, part); }))
                        covered.insert(
                            fmt::format("{}: {} covers {} from {}", mapId, element, goalName, standName));
                guide.ClearTarget("test");
            }
        }
        driver.reset();
    }
    EXPECT_THAT(covered, testing::IsEmpty()) << fmt::format("{}x{}", size.width, size.height);
}

// 9:16, 9:19.5 and 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, GoalInSightTest,
                         testing::Values(App::PixelSize{540, 960}, App::PixelSize{540, 1170},
                                         App::PixelSize{720, 960}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
