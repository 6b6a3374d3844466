/*
 * Carries out the commands that act as a player's hands: touches, the stick, keys and the mouse.
 * Each reads and checks its arguments before it waits for the loading to end, so a wrong line
 * throws without running a frame. Input takes effect in a frame, so each ends with one that shows
 * its last change.
 */
#include "drive/InputCommands.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "drive/Finger.h"

namespace Drive {

using namespace Engine;

namespace {

Vec2 ReadPair(Arguments& arguments) {
    // Braces evaluate from left to right, so X is read before Y; the arguments of an ordinary call
    // would have no such order.
    return {float(arguments.Number("X")), float(arguments.Number("Y"))};
}

std::vector<Key> ReadKeys(Arguments& arguments) {
    std::vector<Key> keys;
    const std::string names = arguments.Word("the name of a key");
    // All names are looked up before any key goes down, so an unknown one leaves nothing held.
    for (const auto& name : Split(names, '+')) {
        const auto key = KeyNamed(name);
        if (!key)
            throw CommandError("there is no such key");
        keys.push_back(*key);
    }
    return keys;
}

} // namespace

void Tap(Driver& driver, Arguments& arguments) {
    const Vec2 at = ReadPair(arguments);
    arguments.End();
    if (at != glm::clamp(at, 0.f, 1.f))
        throw CommandError("the point is off the screen");
    driver.WaitWhileLoading();
    // Turns Y over, since touches count from the bottom, and stays half a pixel inside: on 800 by
    // 600, (1, 0) becomes (799.5, 599.5).
    Finger(driver).Tap(glm::min(Vec2{at.x, 1 - at.y} * ScreenSize(), ScreenSize() - 0.5f));
}

void Press(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest("the name of an element");
    driver.WaitWhileLoading();
    Finger finger(driver);
    // A field that holds a list, such as `watchButtons`, names its buttons in the singular.
    if (!finger.Press(name) && !(name.ends_with("Buttons") && finger.Press(name.substr(0, name.size() - 1))))
        throw CommandError("no element of that name is visible and uncovered");
}

void HoldStick(Driver& driver, Arguments& arguments) {
    const Vec2 direction = ReadPair(arguments);
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.WaitWhileLoading();
    Finger finger(driver);
    if (!finger.PushStick(direction))
        throw CommandError("there is no stick, or it is covered");
    driver.Wait(seconds);
    // Lifted by hand, since the destructor would do so only after the last frame.
    finger.Lift();
    driver.Frame();
}

void HoldKey(Driver& driver, Arguments& arguments) {
    const std::vector<Key> keys = ReadKeys(arguments);
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.WaitWhileLoading();
    // All go down before the next frame, so that the game sees them together.
    for (const Key key : keys)
        InputFeed::SetKey(key, true);
    driver.Wait(seconds);
    for (const Key key : keys)
        InputFeed::SetKey(key, false);
    driver.Frame();
}

void MoveMouse(Driver& driver, Arguments& arguments) {
    const Vec2 way = ReadPair(arguments);
    arguments.End();
    driver.WaitWhileLoading();
    InputFeed::MoveMouse({way.x, -way.y});
    driver.Frame();
}

} // namespace Drive
