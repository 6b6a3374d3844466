/*
 * Lays out its tree late in the frame, and again while elements report moves. Presses come in
 * screen points with Y up, are flipped to the tree's Y down, and rise from the picked element to
 * the root. The elements on that path stay marked as pressed, which style rules read, until the
 * finger lifts, no touch is left or another press replaces them.
 */
#include "Engine/Document/Document.h"

#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Launch.h"
#include "Engine/Document/FlexLayout.h"
#include "Engine/Input/Input.h"

namespace Engine {
namespace {

/// Listeners answer a change of geometry with further changes. Those that never settle go on next frame.
constexpr int MaxLayoutPasses = 8;

struct DocumentInput {
    Ref<InputEventSystem> eventSystem;
};

/// From the screen's points to a document's, and back.
Vec2 Flipped(Vec2 point) {
    // Its own inverse: on a screen 1080 high, 100 becomes 980, and 980 becomes 100.
    return {point.x, ScreenSize().y - point.y};
}

} // namespace

void Document::SetEventSystem(Ref<InputEventSystem> eventSystem) {
    Slot<DocumentInput>().eventSystem = std::move(eventSystem);
}

SceneObject* Document::HitTest(Vec2 point) {
    const auto& eventSystem = Slot<DocumentInput>().eventSystem;
    const bool takesPresses = !eventSystem || eventSystem->IsActiveAndEnabled();
    return takesPresses && _root.Pick(Flipped(point)) ? &GetObject() : nullptr;
}

std::vector<Vec2> Document::PressPoints(std::string_view name) {
    const DocumentElement* element = _root.Find(name);
    if (!element)
        return {};
    const Vec2 middle = element->WorldBounds().Center();
    const DocumentElement* picked = _root.Pick(middle);
    // The middle may be covered by another element, and a press there would miss. A pick inside
    // the wanted element counts, since the event rises to it.
    return picked && picked->IsUnder(*element) ? std::vector{Flipped(middle)} : std::vector<Vec2>();
}

void Document::LateUpdate() {
    // A touch that is cancelled is never lifted.
    if (Input::Touches().empty())
        SetPressed(nullptr);
    for (int pass = 0; pass < MaxLayoutPasses; ++pass) {
        FlexLayout::Run(_root, ScreenSize());
        if (!ReportMoves(_root))
            break;
    }
}

bool Document::ReportMoves(DocumentElement& element) {
    // Cleared before the listeners run, so a move noted from then on counts for the next pass.
    bool hasMoved = std::exchange(element._hasMoved, false);
    if (hasMoved)
        element.onGeometryChanged.Raise();
    // By index, since a listener may add children.
    for (std::size_t i = 0; i < element.Children().size(); ++i)
        hasMoved |= ReportMoves(*element.Children()[i]);
    return hasMoved;
}

void Document::OnPointerDown(const PointerEvent& pointer) {
    SetPressed(Dispatch(&DocumentElement::onPointerDown, pointer.position));
}

void Document::OnPointerUp(const PointerEvent& pointer) {
    // Comes first, so that listeners find nothing pressed any more, and the marks go even when
    // `Dispatch` finds the point is not this object's.
    SetPressed(nullptr);
    Dispatch(&DocumentElement::onPointerUp, pointer.position);
}

DocumentElement* Document::Dispatch(PointerHandlers handlers, Vec2 screenPoint) {
    // Unless the whole screen's hit test gives this object, no element hears of the event, and a
    // press marks none.
    if (Screen::HitTest(screenPoint) != &GetObject())
        return nullptr;
    ElementPointerEvent event{Flipped(screenPoint)};
    DocumentElement* target = _root.Pick(event.position);
    // One event goes all the way up, so a listener's `StopPropagation` keeps it from the parents.
    // The target is returned all the same, and a stopped press still marks its path.
    for (DocumentElement* element = target; element && !event.isStopped; element = element->Parent())
        (element->*handlers).Raise(event);
    return target;
}

void Document::SetPressed(DocumentElement* pressed) {
    // The old path is cleared before the new one is marked, because both can share ancestors,
    // which would otherwise lose their mark.
    for (DocumentElement* element = _pressed.Get(); element; element = element->Parent())
        element->_isPressed = false;
    _pressed = pressed;
    for (DocumentElement* element = pressed; element; element = element->Parent())
        element->_isPressed = true;
}

} // namespace Engine
