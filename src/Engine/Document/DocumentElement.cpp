/*
 * Resolves the styles of a tree of boxes, finds the box at a point and paints them all. Picking
 * and painting work from the rectangle and style of the last layout, so a change of `style` or
 * classes shows only after the next one, while `transformScale` acts at once. Both go through
 * `ToWorld`, so what is seen and what is pressed agree.
 */
#include "Engine/Document/DocumentElement.h"

#include "Engine/Core/Launch.h"
#include "Engine/Core/Ranges.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float MaxDensity = 4;
constexpr float ShadowAlpha = 0.3f;
constexpr float ShadowBlur = 8;

void PaintBackground(Painter& painter, const Rect& rect, const ElementStyle& style) {
    BoxStyle box{.radius = std::max(style.radius.value_or(0), 0.f),
                 .bottomColor = style.backgroundBottom,
                 .border = std::max(style.border.value_or(0), 0.f),
                 .borderColor = style.borderColor.value_or(Colors::Black)};
    if (style.shadow) {
        box.shadowColor = box.borderColor.WithAlpha(ShadowAlpha);
        // The painter has Y up, so a shadow of 4 is offset by -4 and falls below the box.
        box.shadowOffset = {0, -*style.shadow};
        box.shadowBlur = ShadowBlur;
    }
    // A border alone is enough for a box, which then has a clear middle. A shadow alone paints
    // nothing.
    if (style.background || style.border)
        painter.PaintBox(rect, style.background.value_or(Colors::Clear), box);
    if (style.picture && *style.picture)
        painter.PaintPicture(rect, *style.picture, style.pictureTint.value_or(Colors::White));
}

/// Between Y down and Y up, in something of that height.
Affine Flip(float height) {
    // A point at 10 in a height of 100 goes to 90, and a second flip brings it back.
    return {{1, 0}, {0, -1}, {0, height}};
}

} // namespace

// Children are held by pointer, so the reference stays good when more are added.
DocumentElement& DocumentElement::Add(std::unique_ptr<DocumentElement> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

DocumentElement& DocumentElement::Get(std::string_view wanted) {
    DocumentElement* found = Find(wanted);
    if (!found)
        throw LayoutError(fmt::format("The layout has no element \"{}\"", wanted));
    return *found;
}

bool DocumentElement::IsUnder(const DocumentElement& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

bool DocumentElement::HasClass(std::string_view className) const {
    return Contains(_classes, className);
}

void DocumentElement::AddClass(std::string_view className) {
    if (!className.empty() && !HasClass(className))
        _classes.emplace_back(className);
}

void DocumentElement::RemoveClass(std::string_view className) {
    std::erase(_classes, className);
}

// Goes from the weakest to the strongest: what the parent hands down, the class rules, its own
// style. Nothing is cached, and each call climbs to the root.
ElementStyle DocumentElement::ResolvedStyle() const {
    ElementStyle resolved = _parent ? _parent->ResolvedStyle().Inherited() : ElementStyle();
    ApplyRules(*this, resolved);
    resolved.Apply(style);
    return resolved;
}

// Climbs first and applies on the way back, so rules of nearer holders come after those of the
// root. The classes and the press tested are this element's, not the holder's.
void DocumentElement::ApplyRules(const DocumentElement& holder, ElementStyle& resolved) const {
    if (holder._parent)
        ApplyRules(*holder._parent, resolved);
    for (const StyleRule& rule : holder.rules)
        if (HasClass(rule.className) && (_isPressed || !rule.whilePressed))
            resolved.Apply(rule.style);
}

bool DocumentElement::IsShown() const {
    return IsLaidOut() && _laidStyle.displayed.value_or(true) && _laidStyle.visible.value_or(true);
}

Affine DocumentElement::ToWorld() const {
    const Vec2 scale = Vec2(transformScale) * _laidStyle.scale.value_or(Vec2(1));
    const float angle = radians(_laidStyle.rotation.value_or(0));
    const Vec2 right{std::cos(angle), std::sin(angle)};
    // Read from the right: the middle goes to the origin, is scaled and turned there, then put at
    // the middle of the rectangle. With a left edge at 20, a width of 100 and a scale of 2, the
    // box reaches from -30 to 170.
    const Affine toParent = Affine{right * scale.x, Vec2{-right.y, right.x} * scale.y, _rect.Center()} *
                            Affine{.origin = -_rect.Size() * 0.5f};
    return _parent ? _parent->ToWorld() * toParent : toParent;
}

DocumentElement* DocumentElement::Pick(Vec2 point) {
    if (!IsShown())
        return nullptr;
    // Later children are painted over earlier ones, so the search goes backwards. It precedes the
    // element's own test, so a child that sticks out of its parent can be picked.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DocumentElement* picked = (*child)->Pick(point))
            return picked;
    // Taking the point back into the element's own space lets a plain box test serve for turned
    // and scaled elements.
    const auto inside = ToWorld().Undo(point);
    return isPickable && inside && Rect{0, 0, _rect.width, _rect.height}.Contains(*inside) ? this : nullptr;
}

void DocumentElement::Paint(Painter& painter) {
    // Read from the right: from the painter's Y up to the box's Y down, into the document, and
    // back to Y up on the screen.
    const Affine toScreen = Flip(ScreenSize().y) * ToWorld() * Flip(_rect.height);
    // A scale of zero, or one that is not finite, leaves nothing to paint, children included.
    if (!IsShown() || !std::isnormal(toScreen.Scale()))
        return;
    const Painter::State outer = painter.state;
    _sharpness = std::max({_sharpness, std::abs(transformScale.x), std::abs(transformScale.y)});
    // Children start from this density, so scales multiply down the tree up to the limit: 2 times
    // a sharpness of 3 gives 4, not 6.
    painter.state.density = std::min(outer.density * _sharpness, MaxDensity);
    painter.state.toScreen = toScreen;
    // An empty box shows nothing itself, but its children are still painted.
    if (const Rect rect{0, 0, _rect.width, _rect.height}; rect.width > 0 && rect.height > 0) {
        PaintBackground(painter, rect, _laidStyle);
        PaintContent(painter, _laidStyle.padding.value_or(Insets()).Inside(rect));
    }
    for (const auto& child : _children)
        child->Paint(painter);
    // Without this, the next sibling would build its density on this element's.
    painter.state = outer;
}

} // namespace Engine
