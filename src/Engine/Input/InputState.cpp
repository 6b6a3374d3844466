/*
 * Turns the reports gathered since the last frame into the state that holds for this one. Each
 * touch goes through its phases one frame at a time, so Apply can leave a report in the queue.
 */
#include "Engine/Input/InputState.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float MouseUnitsPerPixel = 0.1f;

} // namespace

void InputState::BeginFrame() {
    // A key tapped between frames is in keysStruck alone: it is held for this frame, then moves on
    // to keysBefore.
    keysBefore = std::exchange(keys, keysDown | std::exchange(keysStruck, {}));
    mouseAxes = std::exchange(mouseMoved, Vec2{0, 0}) * MouseUnitsPerPixel;
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Still;
        touch.delta = {0, 0};
    }
    // Stops at the first report that must wait, even if later ones concern other touches, so that
    // reports keep their order.
    while (!reports.empty() && Apply(reports.front()))
        reports.pop_front();
    if (!touches.empty())
        pointer = touches.front().position;
}

bool InputState::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.id, &Touch::id);
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began)
            touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    if (report.phase == TouchPhase::Began) {
        // The end of the earlier touch was never reported.
        touch->phase = TouchPhase::Canceled;
        // The new touch stays queued until the cancelled one has been erased.
        return false;
    }
    touch->phase = report.phase;
    if (report.phase != TouchPhase::Canceled)
        touch->delta += report.position - std::exchange(touch->position, report.position);
    return true;
}

} // namespace Engine
