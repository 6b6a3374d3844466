/*
 * Works out where objects of a canvas lie, from the nearest canvas above down to the object asked
 * about. A rectangle takes the room that its parent gives it, by anchors or by a `Stack`, and its
 * own position, scale and turn apply from there. Sizes can come from the content through
 * `FitSize`. Nothing is kept between calls.
 */
#include "Engine/Canvas/RectTransform.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Stack.h"
#include "Engine/Core/Launch.h"

namespace Engine {
namespace {

Affine Flattened(const Transform& transform) {
    return {Vec2(transform.rotation * Axis::Right) * transform.scale.x,
            Vec2(transform.rotation * Axis::Up) * transform.scale.y, Vec2(transform.position)};
}

/// The room that a rectangle takes in its parent while its anchored position is zero.
Rect RoomOf(const RectTransform& child, const Rect& parent) {
    const Stack* stack = child.GetObject().Parent()->Find<Stack>();
    if (stack && stack->Holds(child))
        return stack->RoomOf(child, parent);
    const Vec2 size = child.SizeIn(parent.Size());
    // With anchors 0 to 1, pivot 0.5 and a size of -20 in a parent 400 wide from -200, the width
    // is 380 and the left edge -200 + 200 - 190 = -190.
    const Vec2 anchor = child.anchorMin + (child.anchorMax - child.anchorMin) * child.pivot;
    const Vec2 least = parent.Min() + parent.Size() * anchor - size * child.pivot;
    return Rect::At(least, size);
}

} // namespace

Placement Placement::Of(const SceneObject& object) {
    if (const Canvas* canvas = object.Find<Canvas>())
        return canvas->Place();
    return object.Parent() ? Of(*object.Parent()).OfChild(object) : Placement{ScreenRect(), {}};
}

Placement Placement::OfChild(const SceneObject& child) const {
    Affine toParent = Flattened(child.Local());
    const auto* transform = child.Find<RectTransform>();
    if (!transform)
        return {rect, toScreen * toParent};
    const Rect room = RoomOf(*transform, rect);
    const Vec2 toPivot = room.Size() * transform->pivot;
    // The local position counts from where the pivot rests in the room. The rectangle returned has
    // its pivot at the origin, so scale and turn leave the pivot in place.
    toParent.origin += room.Min() + toPivot;
    return {{-toPivot.x, -toPivot.y, room.width, room.height}, toScreen * toParent};
}

bool Placement::Contains(Vec2 screenPoint) const {
    const auto point = toScreen.Undo(screenPoint);
    return point && rect.Contains(*point);
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = anchor;
    pivot = Anchor::Center;
    size = newSize;
    SetAnchoredPosition(offset);
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) {
    // Insets of 10 left and 30 right give an offset of -10 and a size of -40: in a parent 400
    // wide, the rectangle runs from 10 to 370. `Pin` sets both anchors, so the upper one is moved
    // afterwards.
    Pin(Anchor::BottomLeft, Vec2{insets.left - insets.right, insets.bottom - insets.top} * 0.5f,
        -Vec2{insets.left + insets.right, insets.top + insets.bottom});
    anchorMax = Anchor::TopRight;
    return *this;
}

Rect RectTransform::ScreenBounds() const {
    const Placement place = Placement::Of(GetObject());
    return place.toScreen.Around(place.rect);
}

Vec2 RectTransform::AnchoredPositionAt(Vec2 screenPoint) const {
    const Placement parent = Placement::Of(*GetObject().Parent());
    const auto point = parent.toScreen.Undo(screenPoint);
    // With no way back from the screen, the rectangle stays where it is.
    if (!point)
        return AnchoredPosition();
    const Rect room = RoomOf(*this, parent.rect);
    return *point - room.Min() - room.Size() * pivot;
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    const Vec2 anchored = parentSize * (anchorMax - anchorMin) + size;
    // The first element with a size to offer wins, in the order of the components.
    for (const auto& component : GetObject().Components())
        if (const auto* element = dynamic_cast<const CanvasElement*>(component.get()))
            if (const auto fitted = element->FitSize(anchored))
                return *fitted;
    return anchored;
}

} // namespace Engine
