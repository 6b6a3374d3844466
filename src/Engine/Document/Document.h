#pragma once

#include "Engine/Canvas/ScreenLayer.h"
#include "Engine/Document/DocumentElement.h"
#include "Engine/Input/InputEventSystem.h"

namespace Engine {

/// Shows a tree of elements over the scene, and hands them the presses on them. It is laid out late in every
/// frame.
class Document : public ScreenLayer {
public:
    Document() { _root.isPickable = false; }

    /// Covers the screen, and takes no presses itself.
    DocumentElement& Root() { return _root; }

    /// For as long as that one exists, all documents take presses only while it is on.
    static void SetEventSystem(Ref<InputEventSystem> eventSystem);

    void Paint(Painter& painter) override { _root.Paint(painter); }
    SceneObject* HitTest(Vec2 point) override;
    std::vector<Vec2> PressPoints(std::string_view name) override;

private:
    using PointerHandlers = Event<ElementPointerEvent&> DocumentElement::*;

    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    /// True when any element had moved.
    static bool ReportMoves(DocumentElement& element);
    /// Returns the element that the event rose from, or null.
    DocumentElement* Dispatch(PointerHandlers handlers, Vec2 screenPoint);
    void SetPressed(DocumentElement* pressed);

    DocumentElement _root;
    Ref<DocumentElement> _pressed;
};

} // namespace Engine
