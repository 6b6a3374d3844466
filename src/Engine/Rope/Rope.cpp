#include "Engine/Rope/Rope.h"

namespace Engine {

namespace {

/// What a long rope needs beyond its slack, to reach the ground and curve on it.
constexpr float ExtraShare = 0.06f;
/// A rope is reeled in at this speed, and faster for each unit that it is too long.
constexpr float ReelSpeed = 2;
constexpr float ReelSpeedPerUnit = 6;

RopeEnd EndAt(const Rope::Pin& pin) {
    return {pin.object->Position(), pin.object->Rotation() * pin.direction};
}

} // namespace

std::span<const Vec3> Rope::Positions() {
    Lay();
    return _chain.Positions();
}

std::span<float> Rope::Radii() {
    Lay();
    return _radii;
}

std::vector<Vec3> Rope::DrawnPositions() {
    const std::span<const Vec3> now = Positions(), before = _chain.Previous();
    const bool isMoving = Clock::Time() - _lastStepTime < Clock::FixedDelta;
    std::vector<Vec3> drawn(now.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = Lerp(before[i], now[i], isMoving ? Clock::StepFraction() : 1);

    // The pins move with every frame and the rope only with the steps, so the parts near them are led along.
    const Vec3 startLag = start.object->Position() - drawn.front(),
               endLag = end.object->Position() - drawn.back();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const float along = float(i) / float(drawn.size() - 1);
        drawn[i] += startLag * std::pow(1 - along, 6.f) + endLag * std::pow(along, 6.f);
    }
    return drawn;
}

void Rope::Step(float seconds) {
    Lay();
    onStep.Raise(seconds);
    const float wanted = WantedLength();
    _length = std::max(wanted, _length - (ReelSpeed + ReelSpeedPerUnit * (_length - wanted)) * seconds);
    _chain.Step(Limits(), seconds);
    _lastStepTime = Clock::Time();
}

void Rope::Lay() {
    if (!_radii.empty())
        return;
    _length = WantedLength();
    _chain.Lay(particleCount, Limits());
    _radii.assign(_chain.Positions().size(), radius);
}

float Rope::WantedLength() const {
    return std::max(shortestLength,
                    Distance(start.object->Position(), end.object->Position()) * (1 + ExtraShare) + slack);
}

RopeChain::Limits Rope::Limits() const {
    return {EndAt(start), EndAt(end), _length, groundHeight + radius * 1.5f};
}

} // namespace Engine
