#pragma once

#include "Engine/Canvas/CanvasElement.h"

namespace Engine {

/// Sets its active children in a row from the left or a column from the top. Across it each child keeps its
/// anchors; a child's anchored position moves it away from the place that it is given.
class Stack : public CanvasElement {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare: 0 at the start, 0.5 in the middle, 1 at the
    /// end.
    float gravity = 0.5f;
    /// The rectangle is made as long as the children need.
    bool fitsContent = false;

    bool Holds(const RectTransform& child) const;
    Rect RoomOf(const RectTransform& child, const Rect& rect) const;

    std::optional<Vec2> FitSize(Vec2 anchoredSize) const override;

private:
    /// Of a run of children: their length with a spacing after each, and their shares of spare room.
    struct Run {
        float length = 0;
        float grow = 0;
    };

    int MainAxis() const { return direction == Direction::Row ? 0 : 1; }
    Vec2 SizeOf(const RectTransform& child, Vec2 innerSize) const;
    /// The children before `end`; all for null.
    Run Measure(Vec2 innerSize, const RectTransform* end) const;
};

} // namespace Engine
