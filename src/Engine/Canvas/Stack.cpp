/*
 * Lines up children along a main axis and, if asked, gives its own rectangle the length they need.
 * Room is worked out for one child at a time, by measuring all the held children and then those
 * before it.
 */
#include "Engine/Canvas/Stack.h"

namespace Engine {

bool Stack::Holds(const RectTransform& child) const {
    return !child.ignoresStack && child.GetObject().IsActiveSelf() && child.IsAlive();
}

Rect Stack::RoomOf(const RectTransform& child, const Rect& rect) const {
    const int axis = MainAxis();
    const Rect inner = padding.Inside(rect);
    const Run all = Measure(inner.Size(), nullptr);
    const Run before = Measure(inner.Size(), &child);
    // The length has a spacing after the last child too, which is taken off. In 300 units with a
    // spacing of 10, children of 50 and 80 that grow by 1 and 3 leave 300 - 140 = 160, or 40 a
    // share. The second starts at 60 + 40 = 100 and becomes 200 long.
    const float spare = inner.Size()[axis] - (all.length - spacing);
    const float perShare = all.grow > 0 ? spare / all.grow : 0;
    const float start = (all.grow > 0 ? 0 : spare * gravity) + before.length + before.grow * perShare;

    Vec2 size = SizeOf(child, inner.Size());
    size[axis] += child.grow * perShare;
    Vec2 least = inner.Min() + (inner.Size() - size) * (child.anchorMin + child.anchorMax) * 0.5f;
    // A column runs down from the top while Y points up.
    least[axis] = direction == Direction::Row ? inner.x + start : inner.Max().y - start - size.y;
    return Rect::At(least, size);
}

std::optional<Vec2> Stack::FitSize(Vec2 anchoredSize) const {
    if (!fitsContent)
        return std::nullopt;
    const Vec2 border{padding.left + padding.right, padding.top + padding.bottom};
    const float length = Measure(anchoredSize - border, nullptr).length;
    // Without children the stack shrinks to its padding.
    anchoredSize[MainAxis()] = std::max(length - spacing, 0.f) + border[MainAxis()];
    return anchoredSize;
}

Vec2 Stack::SizeOf(const RectTransform& child, Vec2 innerSize) const {
    // With no length to stretch along, anchors add nothing to a child's length.
    innerSize[MainAxis()] = 0;
    return child.SizeIn(innerSize);
}

Stack::Run Stack::Measure(Vec2 innerSize, const RectTransform* end) const {
    Run run;
    for (const SceneObject* object : GetObject().Children()) {
        const auto* child = object->Find<RectTransform>();
        if (!child || !Holds(*child))
            continue;
        if (child == end)
            break;
        run.length += SizeOf(*child, innerSize)[MainAxis()] + spacing;
        run.grow += child->grow;
    }
    return run;
}

} // namespace Engine
