/*
 * Writes what a window reports into InputState, where it waits for the next BeginFrame. Touches
 * queue up as reports in the order of the calls; keys and mouse movement are merged on the spot.
 */
#include "Engine/Input/InputFeed.h"

#include "Engine/Core/Slot.h"
#include "Engine/Input/InputState.h"

namespace Engine {

namespace {

void Report(int id, Vec2 position, TouchPhase phase) {
    Slot<InputState>().reports.push_back({id, position, {0, 0}, phase, id == InputFeed::MouseId});
}

} // namespace

void InputFeed::TouchDown(int id, Vec2 position) {
    Report(id, position, TouchPhase::Began);
}

void InputFeed::TouchMove(int id, Vec2 position) {
    Report(id, position, TouchPhase::Moved);
}

void InputFeed::TouchUp(int id, Vec2 position) {
    Report(id, position, TouchPhase::Ended);
}

void InputFeed::SetKey(Key key, bool held) {
    auto& input = Slot<InputState>();
    input.keysDown[std::size_t(key)] = held;
    // A release before the next frame clears keysDown but not this, so a quick tap is still seen.
    if (held)
        input.keysStruck[std::size_t(key)] = true;
}

void InputFeed::MoveMouse(Vec2 pixels) {
    Slot<InputState>().mouseMoved += pixels;
}

void InputFeed::ReleaseAll() {
    auto& input = Slot<InputState>();
    // Touches that have not begun yet vanish with their reports; those under way are cancelled in
    // the next frame.
    input.reports.clear();
    input.keysDown = input.keysStruck = {};
    for (const Touch& touch : input.touches)
        Report(touch.id, touch.position, TouchPhase::Canceled);
}

} // namespace Engine
