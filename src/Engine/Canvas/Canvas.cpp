/*
 * Paints and hit-tests one object tree in opposite orders. Painting goes from parent to children
 * and from first sibling to last, so later ones lie on top. The hit test tries the last child
 * first and the parent after its children, so a press goes to what was painted uppermost.
 */
#include "Engine/Canvas/Canvas.h"

#include "Engine/Canvas/CanvasElement.h"
#include "Engine/Core/Launch.h"

namespace Engine {
namespace {

template <class Visitor>
void ForEachElement(const SceneObject& object, Visitor visit) {
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<CanvasElement*>(component.get()); element && element->IsEnabled())
            visit(*element);
}

void PaintTree(Painter& painter, const SceneObject& object, const Placement& place) {
    const Painter::State outer = painter.state;
    painter.state.toScreen = place.toScreen;
    // Every element prepares before one paints, so a group listed after an image still fades it.
    ForEachElement(object, [&](CanvasElement& element) { element.Prepare(painter, place.rect); });
    if (painter.state.tint.a > 0) {
        ForEachElement(object, [&](CanvasElement& element) { element.Paint(painter, place.rect); });
        for (const SceneObject* child : object.Children())
            if (child->IsActiveSelf())
                PaintTree(painter, *child, place.OfChild(*child));
    }
    // Tint, clip and greyness set by this object thus reach its children but not its siblings.
    painter.state = outer;
}

/// Only what stops presses is laid out, so that no text is measured for the sake of a touch elsewhere.
SceneObject* HitTree(SceneObject& object, Vec2 point) {
    bool isOpen = object.IsActiveSelf() && object.IsAlive();
    bool stops = false;
    ForEachElement(object, [&](const CanvasElement& element) {
        isOpen = isOpen && element.LetsPressIn(point);
        stops = stops || element.StopsPresses();
    });
    if (!isOpen)
        return nullptr;
    // Children are tried even when the point is outside this object's rectangle, as they may stick
    // out of it. A mask shuts them off through LetsPressIn.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        if (SceneObject* hit = HitTree(**child, point))
            return hit;
    return stops && Placement::Of(object).Contains(point) ? &object : nullptr;
}

} // namespace

float Canvas::ScaleFactor() const {
    // A 1620 by 1680 screen gives min(1.5, 1) = 1, so the canvas is 1620 by 1680 units.
    const Vec2 scale = ScreenSize() / referenceSize;
    return std::min(scale.x, scale.y);
}

Placement Canvas::Place() const {
    const float scale = ScaleFactor();
    const Vec2 size = ScreenSize() / scale;
    return {{0, 0, size.x, size.y}, {{scale, 0}, {0, scale}, {0, 0}}};
}

void Canvas::Paint(Painter& painter) {
    painter.state.density = ScaleFactor();
    PaintTree(painter, GetObject(), Place());
}

SceneObject* Canvas::HitTest(Vec2 point) {
    return HitTree(GetObject(), point);
}

std::vector<Vec2> Canvas::PressPoints(std::string_view name) {
    std::vector<Vec2> points;
    GetObject().Visit(Inactive::Skip, [&](const SceneObject& object) {
        if (object.Name() != name)
            return;
        const Placement place = Placement::Of(object);
        const Vec2 middle = place.toScreen(place.rect.Center());
        // An object covered by something else that stops presses gives no point.
        if (const SceneObject* hit = HitTest(middle); hit && hit->IsUnder(object))
            points.push_back(middle);
    });
    return points;
}

} // namespace Engine
