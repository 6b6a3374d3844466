/*
 * Sizes and places a tree of elements. Run resolves the styles of the whole tree, then places the
 * root, and placing an element places its children in turn. An instance stands for one container:
 * its constructor measures the children in the flow, and the placing methods hand out their
 * rectangles. Measuring builds such an instance as well, but only to learn how much room the
 * content needs. Axis 0 is x and axis 1 is y, so the same code serves rows and columns.
 */
#include "Engine/Document/FlexLayout.h"

namespace Engine {
namespace {

Vec2 Before(const std::optional<Insets>& insets) {
    return insets ? Vec2{insets->left, insets->top} : Vec2(0);
}

Vec2 BothSides(const std::optional<Insets>& insets) {
    return insets ? Vec2{insets->left + insets->right, insets->top + insets->bottom} : Vec2(0);
}

const std::optional<Extent>& ExtentAlong(const ElementStyle& style, int axis) {
    return axis == 0 ? style.width : style.height;
}

bool IsInFlow(const ElementStyle& style) {
    return style.displayed.value_or(true) && !style.left && !style.top;
}

float GrowOf(const ElementStyle& style) {
    return std::max(style.grow.value_or(0), 0.f);
}

/// How much of the spare room lies before what is aligned.
float ShareBefore(Alignment alignment) {
    return alignment == Alignment::Center ? 0.5f : alignment == Alignment::End ? 1 : 0;
}

/// Percentages of percentages must not grow without end.
Vec2 Bounded(Vec2 size) {
    return glm::clamp(size, 0.f, 100'000.f);
}

} // namespace

// The styles must be resolved first, because measuring and placing read only the stored result.
void FlexLayout::Run(DocumentElement& root, Vec2 room) {
    ResolveStyles(root);
    const Extent all = Extent::Percent(100);
    const ElementStyle& style = root._laidStyle;
    Place(root, {0, 0}, {style.width.value_or(all).In(room.x), style.height.value_or(all).In(room.y)});
}

// The initialisers build on one another, so the members must stay declared in this order. An unset
// flow is not equal to Row and so gives a column. Padding larger than the container leaves an
// inner size of 0, not a negative one.
FlexLayout::FlexLayout(DocumentElement& container, Vec2 size)
    : _container(container), _style(container._laidStyle), _along(_style.flow == Flow::Row ? 0 : 1),
      _across(1 - _along), _align(_style.align.value_or(Alignment::Stretch)),
      _inner(Bounded(size - BothSides(_style.padding))) {
    for (const auto& child : container._children)
        if (IsInFlow(child->_laidStyle))
            _items.push_back({*child, Measure(*child, _inner)});
}

void FlexLayout::ResolveStyles(DocumentElement& element) {
    element._laidStyle = element.ResolvedStyle();
    for (const auto& child : element._children)
        ResolveStyles(*child);
}

// A percentage counts from the whole room, while an unset side is offered only what the margins
// leave.
Vec2 FlexLayout::Measure(DocumentElement& element, Vec2 room) {
    const ElementStyle& style = element._laidStyle;
    const Vec2 free = room - BothSides(style.margin);
    const Vec2 most = Bounded(
        {style.width ? style.width->In(room.x) : free.x, style.height ? style.height->In(room.y) : free.y});
    // With both sides known the content has no say, which spares measuring everything below.
    if (style.width && style.height)
        return most;
    const FlexLayout inside(element, most);
    const Vec2 needed =
        glm::max(inside.ItemsSize(), element.ContentSize(inside._inner.x)) + BothSides(style.padding);
    // An unset width is held to the room on offer, but an unset height may exceed it, so content
    // that is too tall overflows downwards.
    return Bounded({style.width ? most.x : std::min(needed.x, most.x), style.height ? most.y : needed.y});
}

void FlexLayout::Place(DocumentElement& element, Vec2 corner, Vec2 size) {
    size = Bounded(size);
    const Rect rect = Rect::At(corner, size);
    // The corner is relative to the parent. The mark is only ever added here, so a move noted
    // earlier is not lost when the next layout changes nothing.
    element._hasMoved |= std::exchange(element._rect, rect) != rect;
    const FlexLayout inside(element, size);
    inside.PlaceItems();
    inside.PlaceOthers(size);
}

Vec2 FlexLayout::ItemsSize() const {
    Vec2 total(0);
    for (const Item& item : _items) {
        const Vec2 outer = item.size + BothSides(item.element._laidStyle.margin);
        // The gap goes before each item but the first, which is recognised by its address: three
        // items of 10 with a gap of 5 take 40.
        total[_along] += outer[_along] + (&item == _items.data() ? 0 : _style.gap.value_or(0));
        total[_across] = std::max(total[_across], outer[_across]);
    }
    return total;
}

void FlexLayout::PlaceItems() const {
    float shares = 0;
    for (const Item& item : _items)
        shares += GrowOf(item.element._laidStyle);
    const float spare = _inner[_along] - ItemsSize()[_along];
    const bool isGrown = shares > 0 && spare > 0;
    // Spare room may be negative. Items of 140 in a room of 100, centred, start at -20 and
    // overflow equally on both sides.
    float next = isGrown ? 0 : spare * ShareBefore(_style.justify.value_or(Alignment::Start));

    // The size is a copy, so growing it leaves the measured items as they were.
    for (auto [element, size] : _items) {
        const ElementStyle& style = element._laidStyle;
        const Vec2 margins = BothSides(style.margin);
        const float breadth = _inner[_across] - margins[_across];
        // With 60 to spare, items that grow by 1 and 2 gain 20 and 40.
        if (isGrown)
            size[_along] += spare * (GrowOf(style) / shares);
        if (_align == Alignment::Stretch && !ExtentAlong(style, _across))
            size[_across] = breadth;

        Vec2 corner = Before(_style.padding) + Before(style.margin);
        corner[_along] += next;
        // Stretch has a share of 0, so an item that keeps its own size across the flow lies at the
        // start.
        corner[_across] += (breadth - size[_across]) * ShareBefore(_align);
        Place(element, corner, size);
        next += size[_along] + margins[_along] + _style.gap.value_or(0);
    }
}

// Takes the children that the flow skipped. Percentages count from the full size here, padding
// included, and a side without an offset lies at 0.
void FlexLayout::PlaceOthers(Vec2 size) const {
    for (const auto& child : _container._children) {
        const ElementStyle& style = child->_laidStyle;
        if (IsInFlow(style))
            continue;
        const Vec2 corner{style.left.value_or(Extent()).In(size.x), style.top.value_or(Extent()).In(size.y)};
        // An element that is not displayed still gets a rectangle, an empty one, so that no old
        // size remains.
        Place(*child, corner + Before(style.margin),
              style.displayed.value_or(true) ? Measure(*child, size) : Vec2(0));
    }
}

} // namespace Engine
