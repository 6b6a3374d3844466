/*
 * Turns SDL events into calls on the engine's InputFeed. FeedInput picks a helper by the event's
 * type, and the pointer helpers send each position through the letterbox first, so the engine gets
 * places on its own screen, not in the window. The mouse and the fingers share the same touch
 * calls and differ by the id they pass. Nothing is kept between events.
 */
#include "Desktop/WindowInput.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"

#include <SDL2/SDL.h>

#include <limits>

namespace Desktop {

using Engine::InputFeed;
using Engine::Key;

namespace {

/// By their place on the keyboard, so that WASD is a cross in every layout.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
};

// A key that is not in the table matches no entry and is dropped. The repeats that come while a
// key is held are skipped, so one press sets it once.
void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : Keys)
        if (scancode == event.keysym.scancode && !event.repeat)
            InputFeed::SetKey(key, event.state == SDL_PRESSED);
}

void FeedButton(const SDL_MouseButtonEvent& event, const Letterbox& letterbox) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const auto feed = event.state == SDL_PRESSED ? InputFeed::TouchDown : InputFeed::TouchUp;
    feed(InputFeed::MouseId, letterbox.ToScreen({event.x, event.y}));
}

void FeedMotion(const SDL_MouseMotionEvent& event, const Letterbox& letterbox) {
    InputFeed::TouchMove(InputFeed::MouseId, letterbox.ToScreen({event.x, event.y}));
    // SDL counts y downwards, so a move up by 5 pixels has a yrel of -5 and is fed as +5.
    InputFeed::MoveMouse({event.xrel, -event.yrel});
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
    const auto feed = event.type == SDL_FINGERDOWN ? InputFeed::TouchDown
                      : event.type == SDL_FINGERUP ? InputFeed::TouchUp
                                                   : InputFeed::TouchMove;
    // SDL's finger ids are 64 bits wide; the mask keeps the low 31, so the id fits an int and is
    // never negative.
    const int id = int(event.fingerId & std::numeric_limits<int>::max());
    // Finger places come as fractions of the window: 0.5 across a window 800 wide becomes 400
    // before the letterbox maps it.
    feed(id, letterbox.ToScreen(glm::vec2(event.x, event.y) * letterbox.WindowSize()));
}

} // namespace

void FeedInput(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FeedKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedButton(event.button, letterbox);
    case SDL_MOUSEMOTION:
        return FeedMotion(event.motion, letterbox);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return FeedFinger(event.tfinger, letterbox);
    default:
        return;
    }
}

} // namespace Desktop
