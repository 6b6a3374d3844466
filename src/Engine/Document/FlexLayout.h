#pragma once

#include "Engine/Document/DocumentElement.h"

namespace Engine {

/// Sets the children of one element in a row or a column. Children grow into spare room but never shrink:
/// what is too large overflows.
class FlexLayout {
public:
    /// Lays out a whole tree in that much room, which its root fills unless it has a size.
    static void Run(DocumentElement& root, Vec2 room);

private:
    /// A child in the flow, with the size that it asks for.
    struct Item {
        DocumentElement& element;
        Vec2 size;
    };

    /// `size` is that of the container, or the most that it may take.
    FlexLayout(DocumentElement& container, Vec2 size);

    static void ResolveStyles(DocumentElement& element);
    /// The size that the element asks for in that much room.
    static Vec2 Measure(DocumentElement& element, Vec2 room);
    static void Place(DocumentElement& element, Vec2 corner, Vec2 size);

    /// The room that the items take with their margins and gaps.
    Vec2 ItemsSize() const;
    void PlaceItems() const;
    void PlaceOthers(Vec2 size) const;

    DocumentElement& _container;
    const ElementStyle& _style;
    /// The axis of the flow, and the other.
    int _along;
    int _across;
    Alignment _align;
    Vec2 _inner;
    std::vector<Item> _items;
};

} // namespace Engine
