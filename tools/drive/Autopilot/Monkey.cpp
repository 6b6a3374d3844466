/*
 * Plays at random for a given time, with one finger for both taps and the stick. While a player is
 * loaded, PlayFor lets Act choose one whim after another; otherwise it surveys the scene again and
 * presses buttons. A whim may last many frames, and its walking stops when its time is up, its
 * target is gone or the player is. The draws share one sequence, so adding or reordering one
 * changes what a seed plays afterwards.
 */
#include "drive/Autopilot/Monkey.h"

#include "Engine/Canvas/Control.h"
#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Launch.h"
#include "Engine/Input/Stick.h"
#include "Engine/Navigation/Agents.h"
#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Physics/Physics.h"
#include "Root/Common/Tags.h"
#include "drive/Autopilot/Menus.h"

namespace Drive {

using namespace Engine;

Monkey::Monkey(Driver& driver)
    : _driver(driver), _finger(driver), _chance(driver.Seed() * 1'000'003 + Clock::FrameNumber()) {}

void Monkey::PlayFor(double seconds) {
    // The frame at the end of each round lets the game go on even when a whim had nothing to do.
    for (_end = _driver.Elapsed() + seconds; _driver.Elapsed() < _end; _driver.Frame()) {
        if (_lot && _lot->IsLoaded()) {
            Act();
        } else {
            _lot = Lot::Survey();
            PressButton();
        }
    }
    _finger.Lift();
}

void Monkey::Act() {
    _whimEnd = std::min(_end, _driver.Elapsed() + _chance.Range(2, 12));
    // The player stands in as target until a whim picks its own, since the walker's stop test
    // takes a null target for the end.
    _target = Scenes::FindFirst<Root::Character::Player>();
    Walker walker(_driver, _finger, *_lot,
                  [this] { return !_lot->IsLoaded() || !_target || _driver.Elapsed() >= _whimEnd; });
    // On 1 and 2 it presses a button, 3, 4 and 5 have a whim each, and 6 to 10 visit a station. An
    // open pop-up turns any number into a button press.
    const int whim = _chance.Between(1, 10);
    if (whim <= 2 || FindWayOutOfPopUp() || !_target)
        PressButton();
    else if (whim == 3)
        _finger.Tap(ScreenSize() * Vec2{_chance.Range(0, 0.99f), _chance.Range(0, 0.99f)});
    else if (whim == 4)
        walker.Push(AnyDirection(), _chance.Range(0.2f, 3));
    else if (whim == 5)
        RunAtCar(walker);
    else
        VisitStation(walker);
}

/// Every kind of station is as likely as any other, however many the lot has of it.
void Monkey::VisitStation(Walker& walker) {
    const auto triggers = Filtered(Physics::AllColliders(), [&](const Collider* collider) {
        return collider->IsTrigger() && !collider->HasTag(Root::Tags::Dollar) &&
               !collider->GetObject().IsUnder(_lot->Player().GetObject());
    });
    if (triggers.empty())
        return;
    std::map<std::string_view, std::vector<Collider*>> byName;
    for (Collider* trigger : triggers)
        byName[trigger->GetObject().Name()].push_back(trigger);
    const auto& kind = std::next(byName.begin(), _chance.Between(0, int(byName.size()) - 1))->second;
    // Two draws, which may be the same trigger, and the nearer one wins: near stations are
    // favoured, but far ones still get a turn.
    Collider* trigger = Nearest(std::array{AnyOf(kind), AnyOf(kind)}, _lot->Player().Position());
    _target = trigger;
    if (walker.WalkInto(*trigger))
        walker.Stand(_chance.Range(0, 2.5f));
}

void Monkey::RunAtCar(Walker& walker) {
    _target = Nearest(Filtered(Slot<Agents>().cars, &LaneAgent::IsUnderWay), _lot->Player().Position());
    while (_target && _driver.Elapsed() < _whimEnd) {
        // The aim is worked out anew for each push of 0.2 seconds, because the car moves on
        // meanwhile.
        const Vec3 bumper = _target->Position() + _target->GetObject().Forward() * 2.f;
        walker.Push(Normalized(OnGround(bumper) - _lot->PlayerPoint()), 0.2);
    }
}

void Monkey::PressButton() {
    std::vector<Vec2> points;
    for (const Control* control : Scenes::FindAll<Control>())
        if (const auto point = Screen::FindPressPoint(control->GetObject().Name());
            point && !control->Find<Stick>())
            points.push_back(*point);
    // A way out that is already in the list goes in a second time, which makes it likelier to be
    // tapped.
    if (const auto wayOut = FindWayOutOfPopUp())
        points.push_back(*wayOut);
    if (!points.empty())
        _finger.Tap(AnyOf(points));
    _driver.Wait(_chance.Range(0, 0.4f));
}

Vec2 Monkey::AnyDirection() {
    return OnGround(FromYaw(_chance.Range(0, 360)) * Axis::Forward);
}

} // namespace Drive
