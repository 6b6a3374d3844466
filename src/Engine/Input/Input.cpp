/*
 * Answers questions about keys, touches and the mouse out of the InputState in its slot. Apart
 * from the cursor lock, which changes at once, the answers hold still between two calls of
 * InputState::BeginFrame.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Slot.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/InputState.h"

#include <array>

namespace Engine {
namespace {

constexpr std::size_t KeyCount = std::size_t(Key::Count);
// In the order of Key's enumerators, since KeyNamed turns an index straight into a Key, and in
// lower case, since it lowers the name before it looks: "Space" becomes "space", index 8,
// Key::Space.
constexpr std::array<std::string_view, KeyCount> KeyNames{
    "w", "a", "s", "d", "up", "down", "left", "right", "space", "leftshift", "leftcontrol", "escape"};

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto* found = std::ranges::find(KeyNames, ToLower(name));
    return found == KeyNames.end() ? std::nullopt : std::optional(Key(found - KeyNames.begin()));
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
    // Two keys for one direction count once, and opposite ones cancel: D with Right gives 1, D
    // with A gives 0. A diagonal is (1, 1), longer than 1.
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

} // namespace Engine
