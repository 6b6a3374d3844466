#include "Engine/Rope/RopeChain.h"

namespace Engine {

namespace {

constexpr float Gravity = 14;
constexpr int Passes = 6;
/// The share of its speed that a particle keeps from step to step.
constexpr float KeptInAir = 0.96f;
constexpr float KeptOnGround = 0.5f;
/// The share of a kink that one step takes out.
constexpr float Stiffness = 0.35f;
constexpr int SettlingSteps = 60;
constexpr float SettlingStepSeconds = 0.02f;

void PullWithin(Vec3& point, Vec3 anchor, float reach) {
    const Vec3 away = point - anchor;
    if (const float squared = dot(away, away); squared > reach * reach)
        point = anchor + away * (reach / std::sqrt(squared));
}

void LeadOut(Vec3& point, const RopeEnd& end, float spacing) {
    // Only the first hand's breadth is held straight: a long link would stick out as a hook.
    constexpr float Held = 0.12f;
    if (end.direction != Vec3{0})
        point = Lerp(point, end.position + end.direction * spacing,
                     0.5f * Clamp01(Held * Held / (spacing * spacing)));
}

} // namespace

void RopeChain::Lay(int count, const Limits& limits) {
    const Vec3 from = limits.start.position, to = limits.end.position;
    const float sag = std::max(0.f, limits.length - Distance(from, to)) / 2;
    // A bow to one side tells the slack which way to fall when it meets the ground.
    const Vec3 side = Normalized(cross(Axis::Up, to - from + Axis::Right * 0.01f));
    _positions.resize(std::max(count, 4));
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const float along = float(i) / float(_positions.size() - 1);
        _positions[i] = Lerp(from, to, along) + (side * 0.2f - Axis::Up) * sag * std::sin(along * Pi);
    }
    _previous = _positions;
    for (int i = 0; i < SettlingSteps; ++i)
        Step(limits, SettlingStepSeconds);
    _previous = _positions;
}

void RopeChain::Step(const Limits& limits, float seconds) {
    const float spacing = limits.length / float(_positions.size() - 1);
    Coast(limits.floor, seconds);
    HoldEnds(limits);
    Straighten();
    KeepInReach(limits, spacing);
    for (int pass = 0; pass < Passes; ++pass) {
        LeadOut(_positions[1], limits.start, spacing);
        LeadOut(_positions.end()[-2], limits.end, spacing);
        // Links that share no particle do not wait for each other, so every other one is taken in turn.
        for (const std::size_t firstLink : {0, 1}) {
            KeepSpacing(spacing, firstLink);
            HoldEnds(limits);
        }
    }
    for (std::size_t i = 1; i + 1 < _positions.size(); ++i)
        _positions[i].y = std::max(_positions[i].y, limits.floor);
}

void RopeChain::Coast(float floor, float seconds) {
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const Vec3 moved = _positions[i] - _previous[i];
        const bool lies = _positions[i].y <= floor;
        _previous[i] = _positions[i];
        _positions[i] += moved * (lies ? KeptOnGround : KeptInAir);
        _positions[i].y = std::max(floor, _positions[i].y - Gravity * seconds * seconds);
    }
}

void RopeChain::Straighten() {
    for (std::size_t i = 1; i + 1 < _positions.size(); ++i) {
        const Vec3 pull = ((_positions[i - 1] + _positions[i + 1]) * 0.5f - _positions[i]) * Stiffness;
        // The neighbours give way as well, or stiffness would lift the rope as a whole.
        _positions[i] += pull * (2.f / 3);
        if (i > 1)
            _positions[i - 1] -= pull / 3.f;
        if (i + 2 < _positions.size())
            _positions[i + 1] -= pull / 3.f;
    }
}

void RopeChain::HoldEnds(const Limits& limits) {
    _positions.front() = limits.start.position;
    _positions.back() = limits.end.position;
}

void RopeChain::KeepSpacing(float spacing, std::size_t firstLink) {
    for (std::size_t i = firstLink; i + 1 < _positions.size(); i += 2) {
        const Vec3 link = _positions[i + 1] - _positions[i];
        // Close to half of (1 - spacing / length), without the root, and gentle on a crushed link.
        const Vec3 shift = link * (0.5f - spacing * spacing / (dot(link, link) + spacing * spacing));
        _positions[i] += shift;
        _positions[i + 1] -= shift;
    }
}

/// A pull takes many passes to travel down the links. This carries it to every particle at once.
void RopeChain::KeepInReach(const Limits& limits, float spacing) {
    const std::size_t last = _positions.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        PullWithin(_positions[i], limits.start.position, spacing * float(i));
        PullWithin(_positions[i], limits.end.position, spacing * float(last - i));
    }
}

} // namespace Engine
