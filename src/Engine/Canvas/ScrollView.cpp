/*
 * Moves the content along one axis, by a finger, by a tween or by the speed left after a drag. All
 * of them end in `SetOffset`, which keeps the offset between 0 and `Travel`. `Move` gathers the
 * way dragged during a frame, and `LateUpdate` turns it into the speed that carries the content on
 * after the release.
 */
#include "Engine/Canvas/ScrollView.h"

#include "Engine/Tween/Tweens.h"

namespace Engine {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float Glide = 0.1f;
/// The seconds over which a drag's speed is averaged.
constexpr float SpeedMemory = 0.06f;

} // namespace

float ScrollView::NormalizedPosition() const {
    const float travel = Travel();
    return travel > 0 ? Offset() / travel : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset(position * Travel());
}

Tween ScrollView::ScrollTo(float position, float duration) {
    return Tweens::To(
        *this, "scroll", [this] { return NormalizedPosition(); },
        [this](float now) { SetNormalizedPosition(now); }, position, duration);
}

void ScrollView::Press(Vec2 point) {
    _isHeld = true;
    _lastPoint = point;
    velocity = {0, 0};
}

void ScrollView::Move(Vec2 point) {
    if (!std::exchange(_isDragged, true))
        onBeginDrag.Raise();
    const float pixelsPerUnit = Placement::Of(GetObject()).toScreen.Scale();
    // With two pixels to a unit, a finger going 30 pixels left moves a horizontal view 15 units
    // onward.
    const float way =
        dot(point - std::exchange(_lastPoint, point), Onward()) / std::max(pixelsPerUnit, 1e-3f);
    _draggedThisFrame += way;
    SetOffset(Offset() + way);
}

void ScrollView::Release(bool) {
    _isHeld = false;
    if (std::exchange(_isDragged, false))
        onEndDrag.Raise();
}

void ScrollView::LateUpdate() {
    const float delta = Clock::Delta();
    // Taken out even when no time passes, so that it does not count towards a later frame's speed.
    const float dragged = std::exchange(_draggedThisFrame, 0.f);
    if (delta <= 0)
        return;
    if (_isHeld) {
        // A frame of 0.03 seconds moves the speed halfway to the newest one; a finger at rest
        // brings it down towards zero.
        velocity = Lerp(velocity, Onward() * dragged / delta, Clamp01(delta / SpeedMemory));
    } else if (velocity != Vec2{0, 0}) {
        const float goal = Offset() + dot(velocity, Onward()) * delta;
        SetOffset(goal);
        // Falling short of the goal means that the content has reached an end.
        const bool hasStopped = std::abs(Offset() - goal) > 0.01f || Length(velocity) < 1;
        velocity *= hasStopped ? 0 : std::pow(Glide, delta);
    }
}

float ScrollView::Travel() const {
    const Vec2 overhang = content->LocalRect().Size() - Placement::Of(GetObject()).rect.Size();
    return std::max(horizontal ? overhang.x : overhang.y, 0.f);
}

void ScrollView::SetOffset(float offset) {
    // Only the difference is added, along the axis, so the position across it stays.
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 Onward() * (std::clamp(offset, 0.f, Travel()) - Offset()));
}

} // namespace Engine
