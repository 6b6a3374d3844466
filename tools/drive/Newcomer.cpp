#include "drive/Newcomer.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Navigation/Footprint.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Root/Character/Player.h"
#include "Root/Common/Tags.h"
#include "Root/Train/TrainArrowController.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "drive/Autopilot/Menus.h"
#include "drive/Marks.h"

#include <fmt/format.h>

#include <ranges>

namespace Drive {

using namespace Engine;

namespace {

/// How far off the thumb aims, either way, in degrees.
constexpr float LeastError = 10;
constexpr float MostError = 15;
/// How far the newcomer turns aside after walking into something.
constexpr float DetourDegrees = 60;
constexpr float DetourStep = 30;
constexpr float WidestDetour = 150;
/// Looks for which a detour is remembered, and the most looks that one lasts.
constexpr int DetourMemory = 4;
constexpr int LongestDetour = 4;
/// The looks over which a person remembers the way it came.
constexpr std::size_t TrailLooks = 8;
/// A target that moves this far between two looks is on its way somewhere: a person waits for it to stop.
constexpr float Moving = 0.3f;
/// A goal whose target lies this near a drawn mark names that mark.
constexpr float MarkReach = 1;
/// Arrows this near a goal's target show what it is about.
constexpr float ArrowReach = 6;
/// Within this distance of a goal's target, the arrows near it catch the eye.
constexpr float ArrowSight = 3;
/// Near enough the middle of a mark to stand and wait.
constexpr float ArrivalRadius = 0.3f;
/// Stopped by something this near the target, a person takes it as reached.
constexpr float BlockedReach = 1;
/// Standing this long where the goal points with nothing new shown, a person steps back and comes again.
constexpr double Patience = 3;
/// How long a first-timer walks about, to try the stick, before it waits to be asked for something.
constexpr double FirstWalk = 1;
/// How far a person steps back to come again, and for how many looks at most.
constexpr float RetreatDistance = 2;
constexpr int RetreatLooks = 4;
/// The least push on the stick, which still walks the character.
constexpr float GentlestPush = 0.3f;

Vec2 Turned(Vec2 direction, float degrees) {
    const float angle = glm::radians(degrees), cos = std::cos(angle), sin = std::sin(angle);
    return {direction.x * cos - direction.y * sin, direction.x * sin + direction.y * cos};
}

const Root::Character::Player* FindCharacter() {
    return Scenes::FindFirst<Root::Character::Player>();
}

Vec2 Describe(Vec2 point) {
    return {std::round(point.x * 10) / 10, std::round(point.y * 10) / 10};
}

} // namespace

void Newcomer::Play(const std::function<bool()>& isDone, double limitSeconds) {
    if (!_driver.HasStarted())
        _driver.WaitWhileLoading();
    const double end = _driver.Elapsed() + limitSeconds;
    while (!isDone()) {
        if (_driver.Elapsed() > end) {
            Stand();
            throw CommandError(DescribeWait());
        }
        // What it sees now, it acts on after a reaction time.
        React(isDone);
        if (!isDone())
            Look();
    }
    Stand();
}

void Newcomer::Look() {
    if (!FindCharacter())
        return Stand();
    if (const auto button = FindWayOutOfPopUp()) {
        Stand();
        return _finger.Tap(*button);
    }
    const bool isBlocked = NoteWhetherBlocked();
    if (const auto goal = FindShownGoal()) {
        Follow(*goal, isBlocked);
    } else if (_walkedSeconds < FirstWalk) {
        // Before anything is asked of it, a first-timer tries the stick, this way and that.
        Steer(Turned(_push ? Normalized(*_push) : Vec2{0, 1}, Random::Range(-45, 45)));
    } else {
        _aim.reset();
        Stand();
    }
}

/// Pushed on for a while, and hardly moved: something stands in the way. A person goes round it, keeping to
/// the side chosen first while it still blocks the way, and backs out the way it came when it is boxed in.
bool Newcomer::NoteWhetherBlocked() {
    const Vec2 here = CharacterPoint(), moved = here - _lastPoint;
    const bool isBlocked = _push && _meantToWalk > 0.3f && Length(moved) < _meantToWalk / 4;
    _lastPoint = here;
    _meantToWalk = 0;
    if (!isBlocked) {
        ++_looksSinceDetour;
        _trail.push_back(here);
        if (_trail.size() > TrailLooks)
            _trail.pop_front();
        return false;
    }
    if (std::abs(_detour) >= WidestDetour && _aim && !_aim->retreat && !_trail.empty()) {
        Note("boxed in: backs out");
        _aim->retreat = _trail.front();
        _aim->retreatLooks = int(TrailLooks);
        _trail.clear();
        // Coming again, it tries the other side.
        _boxedSide = _detour > 0 ? 1.f : -1.f;
        _detour = 0;
        _detourLooks = 0;
        return true;
    }
    if (_looksSinceDetour > DetourMemory || _detour == 0)
        _detour = SideToGoRound(moved) * DetourDegrees;
    else if (std::abs(_detour) < WidestDetour)
        // Still in the way: it turns further, as along a wall round a corner.
        _detour += _detour > 0 ? DetourStep : -DetourStep;
    _detourLooks = LongestDetour;
    _looksSinceDetour = 0;
    return true;
}

/// The nearer end of what is in the way, such as a counter or a car, which a person sees. Else the side on
/// which the target is seen, when the thumb pushed beside it: a person who walks into a wall near a doorway
/// turns to where they were going. Else the way along the wall that the character slid, when it slid, which
/// is seen; else either way. 1 turns left.
float Newcomer::SideToGoRound(Vec2 moved) {
    constexpr float Slid = 0.05f;
    constexpr float Aside = 0.05f;
    if (const float side = std::exchange(_boxedSide, 0.f); side != 0)
        return -side;
    if (const auto side = SideRoundWhatIsInTheWay())
        return *side;
    if (_push && _aim) {
        const Vec2 push = Normalized(*_push), toTarget = Normalized(_aim->point - CharacterPoint());
        if (const float across = push.x * toTarget.y - push.y * toTarget.x; std::abs(across) > Aside)
            return across > 0 ? 1.f : -1.f;
    }
    if (!_push || Length(moved) < Slid)
        return Random::Value() < 0.5f ? -1.f : 1.f;
    return _push->x * moved.y - _push->y * moved.x > 0 ? 1.f : -1.f;
}

/// Which way the nearer end of what stands before the character lies, as a person sees it, with all that
/// touches it: a counter against a wall has one end only. None when nothing but people, who move, stands
/// there, or when no end is near, as along a wall.
std::optional<float> Newcomer::SideRoundWhatIsInTheWay() const {
    constexpr float Before = 0.6f;
    constexpr float Step = 0.25f;
    constexpr int Steps = 12;
    if (!_push)
        return std::nullopt;
    std::vector<Footprint> solids;
    for (const Collider* collider : Physics::AllColliders())
        if (!collider->IsTrigger() && !collider->HasTag(Root::Tags::Player) && collider->IsEnabled() &&
            collider->Bounds().max.y > 0.3f && !collider->GetObject().Find<WalkAgent>())
            solids.push_back(Footprint::Under(collider->WorldVolume()));
    const auto nearestTo = [&](Vec2 point) {
        return std::ranges::min(solids, {}, [&](const Footprint& solid) { return solid.DistanceTo(point); });
    };
    const auto clearance = [&](Vec2 point) { return nearestTo(point).DistanceTo(point); };
    const float radius = PlayerReach();
    const Vec2 here = CharacterPoint(), ahead = Normalized(*_push), probe = here + ahead * Before;
    if (solids.empty() || clearance(probe) >= radius)
        return std::nullopt;
    // Along the face of what is in the way, to where the way ahead opens, on a side that nothing shuts off.
    const Footprint& inTheWay = nearestTo(probe);
    const Vec2 across =
        std::abs(dot(inTheWay.forward, ahead)) < std::abs(dot(RightOf(inTheWay.forward), ahead))
            ? inTheWay.forward
            : RightOf(inTheWay.forward);
    const Vec2 toLeft = dot(across, RightOf(ahead)) < 0 ? across : -across;
    for (int step = 1; step <= Steps; ++step)
        for (const float side : {1.f, -1.f}) {
            const Vec2 along = toLeft * side * Step;
            if (clearance(probe + along * float(step)) >= radius &&
                std::ranges::none_of(std::views::iota(1, step + 1), [&](int before) {
                    return clearance(here + along * float(before)) == 0;
                }))
                return side;
        }
    return std::nullopt;
}

void Newcomer::Follow(const ShownGoal& goal, bool isBlocked) {
    if (TakeAim(goal))
        return Stand();
    if (StepsBack())
        return;
    const float distance = Distance(CharacterPoint(), _aim->point);
    if (_aim->arrivedAt)
        return Wait(distance);
    // A target inside something, such as a car's fuel hole, is reached where that thing stops the character.
    if (distance <= ArrivalRadius || (isBlocked && distance <= BlockedReach)) {
        _aim->arrivedAt = _driver.Elapsed();
        _aim->arrivedWithin = distance;
        return Stand();
    }
    Approach(_aim->point);
}

/// True while the target is on its way somewhere, as a car that drives in: a person waits for it to stop.
bool Newcomer::TakeAim(const ShownGoal& goal) {
    Aim next = Choose(goal);
    const bool isSame = _aim && _aim->goalText == next.goalText && _aim->mark == next.mark &&
                        (!next.isUnderArrow || Distance(_aim->point, next.point) < MarkReach);
    if (!isSame) {
        _aim = std::move(next);
        Note(fmt::format("\"{}\": goes to {}", _aim->goalText, _aim->mark));
        return false;
    }
    const bool isMoving = Distance(_aim->point, next.point) > Moving;
    _aim->point = next.point;
    return isMoving;
}

bool Newcomer::StepsBack() {
    if (!_aim->retreat)
        return false;
    if (Distance(CharacterPoint(), *_aim->retreat) > ArrivalRadius * 2 && _aim->retreatLooks-- > 0) {
        Approach(*_aim->retreat);
        return true;
    }
    _aim->retreat.reset();
    return false;
}

void Newcomer::Wait(float distance) {
    if (distance > _aim->arrivedWithin + ArrivalRadius) {
        // Pushed off the spot by someone.
        _aim->arrivedAt.reset();
        return Approach(_aim->point);
    }
    if (_aim->isToStandOn || _driver.Elapsed() - *_aim->arrivedAt <= Patience)
        return Stand();
    Note("nothing happens: steps back to come again");
    _aim->arrivedAt.reset();
    const Vec2 here = CharacterPoint();
    _aim->retreat = here + Normalized(here - _aim->point) * RetreatDistance;
    _aim->retreatLooks = RetreatLooks;
    Approach(*_aim->retreat);
}

void Newcomer::Approach(Vec2 point) {
    const Vec2 offset = point - CharacterPoint();
    float error = Random::Range(LeastError, MostError) * (Random::Value() < 0.5f ? -1.f : 1.f);
    if (_detourLooks > 0) {
        error += _detour;
        --_detourLooks;
    }
    // Close by, the thumb pushes gently so as not to run past.
    const float fullPushReach = WalkingSpeed() * (ShortestReaction + LongestReaction) / 2;
    const float push = std::clamp(Length(offset) / fullPushReach, GentlestPush, 1.f);
    Steer(Turned(Normalized(offset), error) * push);
}

Newcomer::Aim Newcomer::Choose(const ShownGoal& goal) const {
    const Vec2 target = OnGround(goal.target);
    const Mark* named = nullptr;
    float nearest = MarkReach;
    const std::vector<Mark> marks = SurveyMarks();
    for (const Mark& mark : marks)
        if (const float distance = DistanceOutside(mark.drawn, target); distance <= nearest) {
            nearest = distance;
            named = &mark;
        }
    if (!named)
        return FollowArrows(goal);
    // Counters and buy points ask the player to stand on them, as the footprints and the price say.
    const bool isToStandOn = named->kind == "stand" || named->kind == "buy" || named->kind == "zone";
    return {goal.text, MiddleOf(named->drawn), fmt::format("the mark {} {}", named->kind, named->name), false,
            isToStandOn};
}

/// A goal that names no mark may still have bobbing arrows near it over the things to use. They show once the
/// character has come to the target; then it goes to the nearest of them.
Newcomer::Aim Newcomer::FollowArrows(const ShownGoal& goal) const {
    const Vec2 target = OnGround(goal.target), here = CharacterPoint();
    std::optional<Vec2> nearest;
    const bool hasSeenArrows = _aim && _aim->goalText == goal.text && _aim->isUnderArrow;
    if (!hasSeenArrows && Distance(here, target) > ArrowSight)
        return {goal.text, target, "its target"};
    for (const auto* arrow : Scenes::FindAll<Root::Train::TrainArrowController>())
        if (const Vec2 point = OnGround(arrow->Position());
            Distance(point, target) <= ArrowReach &&
            (!nearest || Distance(here, point) < Distance(here, *nearest)))
            nearest = point;
    if (!nearest)
        return {goal.text, target, "its target"};
    return {goal.text, *nearest, "the place under an arrow", true};
}

void Newcomer::React(const std::function<bool()>& isDone) {
    const float speed = WalkingSpeed();
    for (const double end = _driver.Elapsed() + Random::Range(ShortestReaction, LongestReaction);
         _driver.Elapsed() < end && !isDone();) {
        if (_push && _finger.PushStick(Steered(*_push))) {
            _meantToWalk += Length(*_push) * speed * float(_driver.FrameSeconds());
            _walkedSeconds += _driver.FrameSeconds();
        }
        _driver.Frame();
    }
}

void Newcomer::Steer(Vec2 direction) {
    _push = direction;
}

void Newcomer::Stand() {
    _push.reset();
    _finger.Lift();
}

/// The stick's up is away from the camera.
Vec2 Newcomer::Steered(Vec2 direction) {
    const Ref<Camera> camera = Camera::Main();
    const float yaw = camera ? YawOf(camera->GetObject().Forward()) : 0;
    return OnGround(FromYaw(-yaw) * AtHeight(direction));
}

Vec2 Newcomer::CharacterPoint() const {
    const auto* character = FindCharacter();
    return character ? OnGround(character->Position()) : Vec2{0};
}

float Newcomer::WalkingSpeed() const {
    const auto* character = FindCharacter();
    return character ? character->Stats().Speed : 0;
}

/// Into the log, for whoever has to find out why a run went as it did.
void Newcomer::Note(std::string_view text) const {
    const Vec2 here = CharacterPoint();
    Log::Info(
        fmt::format("Newcomer, {:.1f} s, at ({:.1f}, {:.1f}): {}", Clock::Time(), here.x, here.y, text));
}

std::string Newcomer::DescribeWait() const {
    const Vec2 here = Describe(CharacterPoint());
    if (!_aim)
        return fmt::format("no goal is shown, and the character stands at ({}, {})", here.x, here.y);
    const Vec2 there = Describe(_aim->point);
    return fmt::format(
        "the goal \"{}\" is still shown; the newcomer went to {} at ({}, {}), and the character "
        "stands at ({}, {})",
        _aim->goalText, _aim->mark, there.x, there.y, here.x, here.y);
}

} // namespace Drive
