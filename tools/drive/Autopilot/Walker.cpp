/*
 * Walks the player to places with the stick, around whatever is in the way. Each kind of walk
 * gives Travel a function that plans on a fresh Terrain; Travel has Follow steer along the result
 * for a while, then plans again. It ends on arrival, when there is no way, or when the caller's
 * stop test turns true. While walking, frames pass only in Steer, so each round of a loop that
 * waits for movement has to reach it.
 */
#include "drive/Autopilot/Walker.h"

#include "Engine/Core/RandomSequence.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Root/UnitsUpgrades/EntityStatsManager.h"
#include "drive/Autopilot/Traffic.h"

namespace Drive {

using namespace Engine;

namespace {
/// How far into a trigger, or out of it, the player goes to be sure of it.
constexpr float Depth = 0.12f;
constexpr double SecondsBetweenPlans = 1.2;
} // namespace

bool Walker::WalkInto(const Collider& trigger) {
    const Footprint ground = GroundOf(trigger);
    return Travel([&] {
        // The goal is to overlap the trigger by Depth, not just to touch it. Passing it as welcome
        // keeps its own cost from barring the way in.
        return Terrain::OnWayTo(ground.center, _lot, &trigger).WayTo(ground, _lot.PlayerRadius() - Depth);
    });
}

bool Walker::WalkUpTo(Vec2 point, float reach) {
    return Travel([&] { return Terrain::OnWayTo(point, _lot, nullptr).WayTo({.center = point}, reach); });
}

bool Walker::StepOutOf(const Collider& trigger) {
    const Footprint ground = GroundOf(trigger);
    const auto isOutside = [&](Vec2 point) { return ground.DistanceTo(point) > _lot.PlayerRadius() + Depth; };
    return Travel([&] { return Terrain::Nearby(_lot, &trigger).WayToAny(isOutside); });
}

bool Walker::StepAside() {
    return Travel([&] {
        const Terrain terrain = Terrain::Nearby(_lot, nullptr);
        // A way that consists of the player's own position counts as arrived at once, without a
        // step.
        if (terrain.IsQuiet(_lot.PlayerPoint()))
            return std::vector{_lot.PlayerPoint()};
        return terrain.WayToAny([&](Vec2 point) { return terrain.IsQuiet(point); });
    });
}

void Walker::Stand(double seconds) {
    // Lets go of the stick first, or the player would walk on during the wait.
    _finger.Lift();
    _driver.WaitUntil(_until, seconds);
}

void Walker::Push(Vec2 direction, double seconds) {
    for (const double end = _driver.Elapsed() + seconds; _driver.Elapsed() < end && !_until();)
        Steer(direction);
}

bool Walker::Travel(const std::function<std::vector<Vec2>()>& findWay) {
    RandomSequence chance(Clock::FrameNumber());
    while (!_until()) {
        const std::vector<Vec2> way = findWay();
        const Outcome outcome = way.empty() ? Outcome::LeftOff : Follow(way, SecondsBetweenPlans);
        // A short push in a random direction changes the starting point, so that the next plan may
        // come free.
        if (outcome == Outcome::Wedged)
            Push(Normalized(Vec2{chance.Range(-1, 1), chance.Range(-1, 1)}), 0.25);
        else if (outcome != Outcome::OnTheWay)
            return outcome == Outcome::Arrived;
    }
    return false;
}

Walker::Outcome Walker::Follow(const std::vector<Vec2>& way, double seconds) {
    constexpr float NearEnough = 0.04f;
    const double end = _driver.Elapsed() + seconds;
    const Vec2 start = _lot.PlayerPoint();
    float walked = 0;
    for (auto corner = way.begin(); !_until();) {
        const Vec2 offset = *corner - _lot.PlayerPoint();
        // A shorter step than this would lie in the stick's dead zone.
        if (Length(offset) < std::max(NearEnough, Stride() / 10)) {
            // Moving on to the next corner takes no frame.
            if (++corner == way.end())
                return Outcome::Arrived;
        } else if (_driver.Elapsed() >= end) {
            // The sum is of the steps that were meant, not of those that succeeded. At speed 5
            // about 6 units are meant in 1.2 seconds, so less than 0.3 from the start is wedged.
            // Someone who only waited for cars has a sum of 0 and is still on the way.
            return Distance(start, _lot.PlayerPoint()) < walked / 20 ? Outcome::Wedged : Outcome::OnTheWay;
        } else if (MustLetCarPass(Normalized(offset))) {
            Steer({0, 0});
        } else {
            walked += std::min(Length(offset), Stride());
            // Full stick while the corner is more than a frame's stride away, and less for the
            // last bit so as not to overshoot: half for 0.05 at a stride of 0.1.
            Steer(offset / std::max(Length(offset), Stride()));
        }
    }
    return Outcome::LeftOff;
}

/// Whoever is in a car's way already does better to walk on.
bool Walker::MustLetCarPass(Vec2 direction) const {
    const Vec2 here = _lot.PlayerPoint(), next = here + direction * (Stride() + 0.2f);
    return std::ranges::any_of(GroundAboutToBeDrivenOver(), [&](const Footprint& ground) {
        // Only a step from outside into a car's strip is held back.
        return ground.DistanceTo(here) > _lot.PlayerRadius() && ground.DistanceTo(next) < _lot.PlayerRadius();
    });
}

float Walker::Stride() const {
    return _lot.Player().Stats().Speed * float(_driver.FrameSeconds());
}

/// Takes one frame. Up on the stick is away from the camera.
void Walker::Steer(Vec2 direction) {
    const Ref<Camera> camera = Camera::Main();
    const float yaw = camera ? YawOf(camera->GetObject().Forward()) : 0;
    // Turning by the negative yaw takes a direction in the world to one on the stick. The length
    // stays, and sets how far the stick is pushed.
    _finger.PushStick(OnGround(FromYaw(-yaw) * AtHeight(direction)));
    _driver.Frame();
}

} // namespace Drive
