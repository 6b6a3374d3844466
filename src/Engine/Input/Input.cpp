#include "Engine/Input/Input.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Slot.h"

#include <array>
#include <bitset>
#include <cctype>
#include <deque>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t KeyCount = std::size_t(Key::Count);
constexpr std::array<std::string_view, KeyCount> KeyNames{
    "w", "a", "s", "d", "up", "down", "left", "right", "space", "leftshift", "leftcontrol", "escape"};
constexpr float MouseUnitsPerPixel = 0.1f;

/// Gathers what is reported between frames, and holds it still for the length of the next.
class InputState : public System {
public:
    int Order() const override { return -100; }
    void PausedFrame(float) override { BeginFrame(); }

    void BeginFrame() override {
        keysBefore = std::exchange(keys, keysDown | std::exchange(keysStruck, {}));
        mouseAxes = std::exchange(mouseMoved, Vec2{0, 0}) * MouseUnitsPerPixel;
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Still;
            touch.delta = {0, 0};
        }
        while (!reports.empty() && Apply(reports.front()))
            reports.pop_front();
        if (!touches.empty())
            pointer = touches.front().position;
    }

    std::deque<Touch> reports;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    std::bitset<KeyCount> keys, keysBefore, keysDown, keysStruck;
    Vec2 mouseMoved{0};
    Vec2 mouseAxes{0};
    bool isCursorLocked = false;

private:
    /// False when the report has to wait, because its touch has begun or ended in this very frame.
    bool Apply(const Touch& report) {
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
            return false;
        }
        touch->phase = report.phase;
        if (report.phase != TouchPhase::Canceled)
            touch->delta += report.position - std::exchange(touch->position, report.position);
        return true;
    }
};

void Report(int id, Vec2 position, TouchPhase phase) {
    Slot<InputState>().reports.push_back({id, position, {0, 0}, phase, id == InputFeed::MouseId});
}

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto lower = [](unsigned char letter) { return char(std::tolower(letter)); };
    for (std::size_t key = 0; key < KeyCount; ++key)
        if (std::ranges::equal(name, KeyNames[key], {}, lower))
            return Key(key);
    return std::nullopt;
}

std::span<const Touch> Input::Touches() {
    return Slot<InputState>().touches;
}

bool Input::PointerPressed() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return !Touches().empty() && !Touches().front().IsOver();
}

Vec2 Input::PointerPosition() {
    return Slot<InputState>().pointer;
}

bool Input::IsHeld(Key key) {
    return Slot<InputState>().keys[std::size_t(key)];
}

bool Input::WentDown(Key key) {
    return IsHeld(key) && !Slot<InputState>().keysBefore[std::size_t(key)];
}

Vec2 Input::MoveAxes() {
    const auto either = [](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.f : 0.f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

Vec2 Input::MouseAxes() {
    return Slot<InputState>().mouseAxes;
}

void Input::SetCursorLocked(bool locked) {
    Slot<InputState>().isCursorLocked = locked;
}

bool Input::IsCursorLocked() {
    return Slot<InputState>().isCursorLocked;
}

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
    if (held)
        input.keysStruck[std::size_t(key)] = true;
}

void InputFeed::MoveMouse(Vec2 pixels) {
    Slot<InputState>().mouseMoved += pixels;
}

void InputFeed::ReleaseAll() {
    auto& input = Slot<InputState>();
    input.reports.clear();
    input.keysDown = input.keysStruck = {};
    for (const Touch& touch : input.touches)
        Report(touch.id, touch.position, TouchPhase::Canceled);
}

} // namespace Engine
