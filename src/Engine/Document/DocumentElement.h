#pragma once

#include "Engine/Canvas/Painter.h"
#include "Engine/Core/Event.h"
#include "Engine/Document/ElementStyle.h"

namespace Engine {

/// A finger going down on an element or leaving it. The event rises from that element to the root.
struct ElementPointerEvent {
    Vec2 position{0};
    bool isStopped = false;

    /// The elements further up do not hear of it.
    void StopPropagation() { isStopped = true; }
};

/// A box in a document's tree, which owns the boxes inside it. All measures are pixels from the top left.
class DocumentElement : public Object {
public:
    std::string name;
    /// Its own, which goes before that of its classes.
    ElementStyle style;
    /// The classes that it and all inside it can be of. A later rule goes before an earlier one.
    std::vector<StyleRule> rules;
    /// When cleared, presses pass through its own box, though not through its children.
    bool isPickable = true;
    /// About its middle, on top of the style's scale. Z has no effect.
    Vec3 transformScale{1};

    /// Raised after a layout that has moved it in its parent or changed its size.
    Event<> onGeometryChanged;
    Event<ElementPointerEvent&> onPointerDown;
    Event<ElementPointerEvent&> onPointerUp;

    DocumentElement* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<DocumentElement>>& Children() const { return _children; }
    DocumentElement& Add(std::unique_ptr<DocumentElement> child);

    /// The first element of that name and type, depth first from this one; or null.
    template <class T = DocumentElement>
    T* Find(std::string_view wanted) {
        T* found = name == wanted ? dynamic_cast<T*>(this) : nullptr;
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->Find<T>(wanted);
        return found;
    }

    /// The same, but throws `LayoutError` when there is none.
    DocumentElement& Get(std::string_view wanted);
    /// True for the element itself, too.
    bool IsUnder(const DocumentElement& ancestor) const;

    bool HasClass(std::string_view className) const;
    void AddClass(std::string_view className);
    void RemoveClass(std::string_view className);

    /// The style with its classes and what it inherits worked in.
    ElementStyle ResolvedStyle() const;
    /// Where the last layout put it in its parent, unscaled. Not a number before the first.
    const Rect& LayoutRect() const { return _rect; }
    bool IsLaidOut() const { return !std::isnan(_rect.width) && !std::isnan(_rect.height); }
    /// The upright box around it on the screen.
    Rect WorldBounds() const { return ToWorld().Around({0, 0, _rect.width, _rect.height}); }

    /// The topmost element at a point of the screen, of this one and those inside it; or null.
    DocumentElement* Pick(Vec2 point);
    void Paint(Painter& painter);

private:
    friend class Document;
    friend class FlexLayout;

    /// The room that what it shows itself asks for, when it may be that wide.
    virtual Vec2 ContentSize(float /*maxWidth*/) const { return {0, 0}; }
    /// The rectangle is the painter's, with Y up.
    virtual void PaintContent(Painter& /*painter*/, const Rect& /*rect*/) const {}

    void ApplyRules(const DocumentElement& holder, ElementStyle& resolved) const;
    bool IsShown() const;
    Affine ToWorld() const;

    DocumentElement* _parent = nullptr;
    std::vector<std::unique_ptr<DocumentElement>> _children;
    std::vector<std::string> _classes;
    bool _isPressed = false;
    /// The resolved style as of the last layout.
    ElementStyle _laidStyle;
    Rect _rect{NAN, NAN, NAN, NAN};
    bool _hasMoved = false;
    /// The largest scale that it has had. Bitmaps are made for that, so a shrink needs no new ones.
    float _sharpness = 0;
};

} // namespace Engine
