#pragma once

#include "Engine/Canvas/Affine.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Points of a rectangle, as fractions of it from the bottom left.
namespace Anchor {
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
} // namespace Anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Insets All(float inset) { return {inset, inset, inset, inset}; }
    Rect Inside(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};

/// Where an object of a canvas is: its rectangle in its own units, and the way from those to screen pixels.
struct Placement {
    Rect rect;
    Affine toScreen;

    /// Worked out afresh from the canvas down; nothing is laid out until somebody asks.
    static Placement Of(const SceneObject& object);
    /// The place of a child of the object that is placed here.
    Placement OfChild(const SceneObject& child) const;

    bool Contains(Vec2 screenPoint) const;
};

/// A rectangle on a canvas, in canvas units with Y up. Its object's local position is the anchored position:
/// the way from its anchor in the parent to its pivot. The object's scale, and its turn about Z, act about
/// the pivot. So the tweens of local position, scale and rotation all serve. An object without one shares its
/// parent's rectangle.
class RectTransform : public Component {
public:
    /// Fractions of the parent. Where the two differ the rectangle stretches with the parent, and `size` is
    /// added.
    Vec2 anchorMin = Anchor::Center;
    Vec2 anchorMax = Anchor::Center;
    Vec2 pivot = Anchor::Center;
    Vec2 size{100, 100};
    /// In a `Stack`: this one's share of the room that is left over.
    float grow = 0;
    /// In a `Stack`: placed by its anchors, as if there were none.
    bool ignoresStack = false;

    /// Pins the rectangle's middle at an offset from a point of the parent.
    RectTransform& Pin(Vec2 anchor, Vec2 offset, Vec2 newSize);
    /// Fills the parent.
    RectTransform& Stretch(Insets insets = {});

    Vec2 AnchoredPosition() const { return GetObject().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { GetObject().SetLocalPosition({position, 0}); }

    /// As laid out, in its own units, with the pivot at the origin.
    Rect LocalRect() const { return Placement::Of(GetObject()).rect; }
    /// The upright box around it, in screen pixels from the bottom left.
    Rect ScreenBounds() const;
    /// The pivot, in screen pixels from the bottom left.
    Vec2 ScreenPosition() const { return Placement::Of(GetObject()).toScreen.origin; }
    void SetScreenPosition(Vec2 screenPoint) { SetAnchoredPosition(AnchoredPositionAt(screenPoint)); }
    /// The anchored position that would put the pivot on that point of the screen.
    Vec2 AnchoredPositionAt(Vec2 screenPoint) const;

    /// The size that anchors and content give it in a parent of that size.
    Vec2 SizeIn(Vec2 parentSize) const;
};

} // namespace Engine
