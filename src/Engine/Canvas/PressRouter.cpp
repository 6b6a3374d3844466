/*
 * Follows each touch from the object it lands on to its end, with a control held by at most one
 * press at a time. A frame first lets go of controls that were switched off, then reads the
 * touches. A press starts on the nearest control, may pass to one that follows drags, and ends
 * with a release that may count as a click.
 */
#include "Engine/Canvas/PressRouter.h"

#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Launch.h"
#include "Engine/Scene/Callbacks.h"

namespace Engine {
namespace {

/// How far a finger goes before its press is a drag, as a fraction of the screen's width.
constexpr float DragThreshold = 0.025f;

/// The nearest control at or above the object that takes presses and, if asked, follows drags.
Control* NearestControl(const SceneObject* object, bool forDrag) {
    for (; object; object = object->Parent()) {
        Control* control = object->Find<Control>();
        // `interactable` is not asked here, so a control without it still stops the search and
        // shields those above it.
        if (control && control->IsEnabled() && control->StopsPresses() &&
            (!forDrag || control->FollowsDrags()))
            return control;
    }
    return nullptr;
}

void TellUpwards(SceneObject* object, void (*tell)(SceneObject&, const PointerEvent&), Vec2 point) {
    for (; object; object = object->Parent())
        tell(*object, {point});
}

} // namespace

PressRouter::PressRouter() {
    // Input has to run from the same frame on.
    Input::Touches();
}

void PressRouter::BeginFrame() {
    for (Press& press : _presses)
        if (press.control && !(press.control->IsActiveAndEnabled() && press.control->interactable))
            LetGo(press);

    for (const Touch& touch : Input::Touches()) {
        const auto press = std::ranges::find(_presses, touch.id, &Press::touchId);
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (press != _presses.end()) {
            if (touch.delta != Vec2{0, 0})
                Move(*press, touch.position);
            if (touch.IsOver()) {
                // The press leaves the list before its end is told, so callbacks that run now no
                // longer find it there.
                const Press ended = *press;
                _presses.erase(press);
                End(ended, touch);
            }
        }
    }
}

void PressRouter::OnPause(bool) {
    // Touches that go on after this match no press, so they are ignored until they begin anew.
    for (Press& press : std::exchange(_presses, {}))
        LetGo(press);
}

void PressRouter::Begin(const Touch& touch) {
    SceneObject* target = Screen::HitTest(touch.position);
    if (!target)
        return;
    Press press{touch.id, touch.position, target, nullptr};
    Grab(press, NearestControl(target, false), touch.position);
    _presses.push_back(press);
    TellUpwards(target, Callbacks::PointerDown, touch.position);
}

void PressRouter::Move(Press& press, Vec2 point) {
    // On a screen 1000 pixels wide the finger has to be more than 25 pixels from its start.
    const bool isDrag = Distance(press.start, point) > DragThreshold * ScreenSize().x;
    if (isDrag && !(press.control && press.control->FollowsDrags())) {
        if (Control* follower = NearestControl(press.target.Get(), true);
            follower && follower->IsActiveAndEnabled()) {
            LetGo(press);
            // The follower is pressed at the start of the touch, so its first `Move` covers the
            // way already gone.
            Grab(press, follower, press.start);
        }
    }
    if (press.control)
        press.control->Move(point);
}

void PressRouter::End(const Press& press, const Touch& touch) {
    const bool isLifted = touch.phase == TouchPhase::Ended;
    if (isLifted)
        TellUpwards(press.target.Get(), Callbacks::PointerUp, touch.position);
    // A click needs a lifted finger that is still over the same control.
    if (press.control)
        press.control->Release(isLifted &&
                               press.control == NearestControl(Screen::HitTest(touch.position), false));
}

void PressRouter::Grab(Press& press, Control* control, Vec2 point) {
    const auto holdsIt = [&](const Press& other) { return other.control == control; };
    // A control held by another finger is refused, and the press goes on without one.
    if (!control || !control->interactable || std::ranges::any_of(_presses, holdsIt))
        return;
    press.control = control;
    control->Press(point);
}

void PressRouter::LetGo(Press& press) {
    // Emptied before the release, so that letting go twice releases once.
    if (const Ref<Control> control = std::exchange(press.control, nullptr))
        control->Release(false);
}

} // namespace Engine
