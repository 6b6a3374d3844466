/*
 * Turns taps and pushes of the stick into touches. There is one touch for all of them, so a finger
 * that is down must lift, and a frame must show it, before it lands elsewhere.
 */
#include "drive/Finger.h"

#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Launch.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/Stick.h"

namespace Drive {

using namespace Engine;

namespace {
constexpr int TouchId = 0;
}

void Finger::Tap(Vec2 point) {
    if (_landing) {
        Lift();
        _driver.Frame();
    }
    InputFeed::TouchDown(TouchId, point);
    _driver.Frame();
    InputFeed::TouchUp(TouchId, point);
    _driver.Frame();
}

bool Finger::Press(std::string_view name) {
    const auto point = Screen::FindPressPoint(name);
    if (point)
        Tap(*point);
    return point.has_value();
}

bool Finger::PushStick(Vec2 direction) {
    if (!(_landing && _stick && _stick->IsHeld()) && !LandOnStick())
        return false;
    if (Length(direction) > 1)
        direction = Normalized(direction);
    // Measured from the landing point: with a reach of 100 pixels, (3, 4) is cut to (0.6, 0.8) and
    // moves the touch by (60, 80).
    InputFeed::TouchMove(TouchId, *_landing + direction * _stick->ReachInPixels());
    return true;
}

void Finger::Lift() {
    // The landing is cleared as it is read, so lifting twice, as when the destructor follows,
    // sends one release.
    if (const auto landing = std::exchange(_landing, std::nullopt))
        InputFeed::TouchUp(TouchId, *landing);
}

bool Finger::LandOnStick() {
    if (_landing) {
        Lift();
        _driver.Frame();
    }
    for (const float height : {0.22f, 0.4f, 0.55f, 0.7f}) {
        const Vec2 point = ScreenSize() * Vec2{0.5f, height};
        const SceneObject* hit = Screen::HitTest(point);
        _stick = hit ? hit->Find<Stick>() : nullptr;
        if (_stick) {
            _landing = point;
            InputFeed::TouchDown(TouchId, point);
            _driver.Frame();
            // Asked again because the stick may have gone during the frame.
            return bool(_stick);
        }
    }
    return false;
}

} // namespace Drive
