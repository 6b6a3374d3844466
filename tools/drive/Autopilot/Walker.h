#pragma once

#include "drive/Autopilot/Terrain.h"
#include "drive/Finger.h"

namespace Drive {

/// Asked in every frame: whether to leave off.
using Until = std::function<bool()>;

/// Steers the player with the stick. Each operation runs frames until it is done, or until it is told to
/// leave off, which it must be as soon as the lot is gone. Those that answer tell whether they got there.
class Walker {
public:
    Walker(Driver& driver, Finger& finger, const Lot& lot, Until until)
        : _driver(driver), _finger(finger), _lot(lot), _until(std::move(until)) {}

    bool WalkInto(const Collider& trigger);
    bool WalkUpTo(Vec2 point, float reach);
    bool StepOutOf(const Collider& trigger);
    /// To the nearest place where standing sets nothing off, and holds no car up.
    bool StepAside();
    void Stand(double seconds);
    /// Holds the stick that way on the ground, whatever is there.
    void Push(Vec2 direction, double seconds);

private:
    enum class Outcome { Arrived, OnTheWay, Wedged, LeftOff };

    /// The way is asked for again and again, since cars come and go.
    bool Travel(const std::function<std::vector<Vec2>()>& findWay);
    Outcome Follow(const std::vector<Vec2>& way, double seconds);
    bool MustLetCarPass(Vec2 direction) const;
    float Stride() const;
    void Steer(Vec2 direction);

    Driver& _driver;
    Finger& _finger;
    const Lot& _lot;
    Until _until;
};

} // namespace Drive
