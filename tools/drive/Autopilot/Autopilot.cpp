/*
 * Plays turn by turn until the goal is met. A turn does the first of these that applies: tap a
 * pop-up away, use a menu, step off an ad offer, run the errand with the best rate, or idle.
 * Nothing is planned beyond one errand, since the lot is read anew for the next choice. The walks
 * are cut short by conditions that watch the goal, the scene and the time, while `_memories`
 * carries waiting and failure from one choice to the next.
 */
#include "drive/Autopilot/Autopilot.h"

#include "Engine/Canvas/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Root/Progress/BaseMap.h"
#include "Root/Progress/MapsManager.h"
#include "Root/StructureUpgrades/BuyPointController.h"
#include "Root/Train/MovingTrainController.h"
#include "drive/Autopilot/Menus.h"
#include "drive/Autopilot/Standing.h"

#include <fmt/format.h>

namespace Drive {

using namespace Engine;
using Root::Progress::MapsManager;
using Root::StructureUpgrades::BuyPointController;
using enum Errand::Manner;

namespace {

constexpr double StallSeconds = 15 * 60;
constexpr double LongestErrand = 60;
/// How near a banknote must be for the player to be sure of it.
constexpr float PickUpReach = 1;

bool GoTo(const Errand& errand, const Lot& lot, Walker& walker) {
    if (errand.manner == PickUp)
        return walker.WalkUpTo(OnGround(errand.station->Position()), PickUpReach);
    const Collider& trigger = TriggerOf(*errand.station);
    const auto* point = dynamic_cast<const BuyPointController*>(errand.station.Get());
    const bool mustStep = errand.manner == Touch || (point && point->WaitsForStep());
    // Such a station acts on entry, so a player who already stands in its trigger has to leave it
    // first and come in again.
    if (mustStep && lot.IsPlayerIn(trigger) && walker.StepOutOf(trigger))
        walker.Stand(0.2);
    // Time passes during the step outside, and the station may be gone by now.
    return errand.station && walker.WalkInto(trigger);
}

const Component* AdOfferUnderFoot(const Lot& lot) {
    return FirstWhere(lot.All<BuyPointController>(), [&](const BuyPointController* point) {
        return point->IsAdMode() && lot.IsPlayerIn(TriggerOf(*point));
    });
}

} // namespace

void Autopilot::Play() {
    while (!IsGoalMet()) {
        const double start = _driver.Elapsed();
        TakeTurn();
        // A turn that found nothing to do may have taken no time. Without this frame the loop
        // would spin with the clock standing still.
        if (_driver.Elapsed() == start)
            _driver.Frame();
        CheckProgress();
    }
    _finger.Lift();
}

/// A goal of the game's counts only on a map, so that what follows the command finds one.
bool Autopilot::IsGoalMet() const {
    if (!_goal.needsProgress)
        return _goal.isMet();
    return _lot && _lot->IsLoaded() && _goal.isMet() &&
           Scenes::ActiveName() == MapsManager::CurrentMap().SceneName();
}

void Autopilot::TakeTurn() {
    if (!_lot || !_lot->IsLoaded()) {
        _lot = Lot::Survey();
        // The memories belong to stations of the scene that was left.
        _memories.clear();
        // The scene's components start in its first frame.
        _driver.Frame();
        // With a lot found, the turn ends here and the next one decides. Without one, a pop-up may
        // still be tapped away below.
        if (_lot)
            return;
    }
    if (const auto button = FindWayOutOfPopUp())
        _finger.Tap(*button);
    else if (!_lot || TryMenus())
        return;
    else if (const auto* offer = AdOfferUnderFoot(*_lot))
        LeaveAdOffer(*offer);
    else if (const auto errand = ChooseErrand())
        Run(*errand);
    else
        Idle();
}

bool Autopilot::TryMenus() {
    const auto* map = MapsManager::FindMap(_goal.map());
    const bool mustTravel = map != &MapsManager::CurrentMap() && map->IsUnlocked;
    const auto upgrade = UpgradeWorthBuying(*_lot);
    if (_driver.Elapsed() < _nextUseOfMenus || (!mustTravel && !upgrade) ||
        !Screen::FindPressPoint(mustTravel ? "mapButton" : "upgradesButton"))
        return false;
    // Set before the menu is tried, so that a failed attempt also waits ten seconds and errands
    // get their turn in between.
    _nextUseOfMenus = _driver.Elapsed() + 10;
    if (!WalkerFor(10, [] { return false; }).StepAside())
        return true;
    if (mustTravel)
        ChooseMap(_driver, _finger, map->Id());
    else
        BuyUpgrade(_driver, _finger, *upgrade);
    return true;
}

std::optional<Errand> Autopilot::ChooseErrand() {
    Errands errands;
    for (const auto offer : {OfferFuelErrands, OfferHaulingErrands, OfferCounterErrands, OfferMoneyErrands})
        offer(*_lot, errands);

    const double now = _driver.Elapsed();
    // The map is rebuilt from the stations on offer now. One that has dropped out is forgotten,
    // and starts without waiting time or shunning when it comes back.
    const auto remembered = std::exchange(_memories, {});
    std::optional<Errand> best;
    double bestRate = 0;
    for (const Errand& errand : errands) {
        const auto known = remembered.find(errand.station->Serial());
        const Memory memory = _memories[errand.station->Serial()] =
            known == remembered.end() ? Memory{now} : known->second;
        // What has waited long gains weight, or it might wait for ever.
        const double weight = 1 + (now - memory.offeredSince) / 60;
        // An estimate of the walk and the stay. Worth 100 at a distance of 9 after a minute's wait
        // gives 100 * 2 / (2 + 3) = 40. As the best rate starts at 0, an errand worth nothing is
        // not taken.
        const double seconds = 2 + _lot->DistanceTo(*errand.station) / 3;
        if (const double rate = errand.worth * weight / seconds;
            rate > bestRate && now >= memory.shunnedUntil) {
            bestRate = rate;
            best = errand;
        }
    }
    return best;
}

void Autopilot::Run(const Errand& errand) {
    _lastErrand = fmt::format("{} ({})", errand.what, errand.station->ToString());
    Note(errand.what);
    // The reference holds for the whole errand, since the map is cleared or rebuilt only between
    // errands.
    Memory& memory = _memories[errand.station->Serial()];
    const double end = _driver.Elapsed() + LongestErrand;
    const Until isOver = EndOf(errand);
    Walker walker = WalkerFor(LongestErrand, isOver);
    // A walk that ends early, say for a pop-up, returns without touching the memory: the station
    // keeps its waiting time and is not shunned. A walk that has used up its time goes on below
    // and counts as a failure.
    if (GoTo(errand, *_lot, walker))
        walker.Stand(errand.manner == Touch ? 0.6 : errand.patience);
    else if (_driver.Elapsed() < end)
        return;

    // The weight starts over at 1, or a station just visited would win again by its old wait.
    memory.offeredSince = _driver.Elapsed();
    // The scene is asked about first, because `isOver` reads the lot.
    if (!_lot->IsLoaded() || isOver())
        return;
    Note("left off");
    // A station that is touched may only have been touched too soon.
    if (errand.manner != Touch || _driver.Elapsed() >= end)
        memory.shunnedUntil = _driver.Elapsed() + 10;
    if (errand.manner == StandIn)
        walker.StepOutOf(TriggerOf(*errand.station));
}

/// Hands that have caught something else on the way also end an errand.
Until Autopilot::EndOf(const Errand& errand) const {
    // The errand is captured by reference and must outlive the result. What the hands hold is
    // copied, as it is the state to compare with later.
    return [&, held = std::string(KindInHands(*_lot))] {
        // Fetching with empty hands is meant to fill them, so that change does not end the errand.
        // An item such as a nozzle caught on the way still does.
        const bool mayFillHands =
            errand.manner == StandIn && held.empty() && !_lot->Hands().CurrentHandItem();
        return !errand.station || errand.isOver() || (KindInHands(*_lot) != held && !mayFillHands);
    };
}

/// Two seconds on it would start the ad.
void Autopilot::LeaveAdOffer(const Component& point) {
    const double end = _driver.Elapsed() + 2;
    // Built directly and not by `WalkerFor`, whose condition includes `IsInterrupted`: the very
    // offer underfoot would stop the walk before it began.
    Walker(_driver, _finger, *_lot, [&] {
        return !_lot->IsLoaded() || IsGoalMet() || _driver.Elapsed() > end;
    }).StepOutOf(TriggerOf(point));
}

void Autopilot::Idle() {
    // Kept to a second, so that new errands are soon noticed.
    Walker walker = WalkerFor(1, [] { return false; });
    const auto* tutorial = _lot->First<Root::Train::MovingTrainController>();
    if (tutorial && tutorial->IsTrainInProgress())
        walker.Push({0, -1}, 0.2);
    else if (walker.StepAside())
        walker.Stand(0.5);
}

Walker Autopilot::WalkerFor(double seconds, Until until) {
    // Once it has said so it goes on saying so, which spares each step of an errand from asking why.
    const auto mustLeaveOff = [=, this, end = _driver.Elapsed() + seconds, hasLeftOff = false]() mutable {
        // The order counts: the scene is checked before the conditions that read the lot, and the
        // look around, which is the costly one, comes last.
        return hasLeftOff = hasLeftOff || !_lot->IsLoaded() || IsGoalMet() || _driver.Elapsed() > end ||
                            until() || IsInterrupted();
    };
    return {_driver, _finger, *_lot, mustLeaveOff};
}

bool Autopilot::IsInterrupted() {
    if (_driver.Elapsed() < _nextLookAround)
        return false;
    // The time is shared by the walkers, so a new errand does not look again before the half
    // second is over.
    _nextLookAround = _driver.Elapsed() + 0.5;
    return FindWayOutOfPopUp() || AdOfferUnderFoot(*_lot);
}

void Autopilot::Note(std::string_view text) const {
    const Vec2 at = _lot->PlayerPoint();
    Log::Info(fmt::format("Autopilot, {:.1f} s, at ({:.1f}, {:.1f}): {}", Clock::Time(), at.x, at.y, text));
}

void Autopilot::CheckProgress() {
    if (!_goal.needsProgress)
        return;
    const bool isOnMap = _lot && _lot->IsLoaded();
    // Any change counts, down as well as up. `_progress` starts at -1, so the first check sets the
    // time, and being off a map counts as 0, so a journey between maps with progress moves it too.
    if (const int progress = isOnMap ? CountProgress(*_lot) : 0;
        std::exchange(_progress, progress) != progress)
        _lastProgressTime = _driver.Elapsed();
    if (_driver.Elapsed() - _lastProgressTime > StallSeconds)
        throw CommandError(
            fmt::format("no purchase or tutorial step for 15 minutes; waiting for {}; last errand: {}",
                        isOnMap ? DescribeWait(*_lot) : "a map, in " + Scenes::ActiveName(), _lastErrand));
}

} // namespace Drive
