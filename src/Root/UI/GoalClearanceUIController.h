#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Root/Prelude.h"

namespace Root::UI {

/// Moves the buttons and badges of the screen aside while they would cover the goal: its arrow, or its target
/// with the mark on the ground around it. They go at once, and come back smoothly when the goal leaves them
/// free. The goal itself is never moved.
class GoalClearanceUIController : public Component {
public:
    struct WrappedElement {
        Ref<RectTransform> rect;
        /// The way that it goes aside, in canvas units: (1, 0) to the right, (-1, 0) to the left, (0, 1) up.
        Vec2 away{1, 0};
    };

    std::vector<WrappedElement> elements;
    /// Half the side of the square of ground that the goal's mark takes around its target.
    float markRadius = 1.2f;
    /// Screen pixels kept free around the goal.
    float gap = 12;
    /// Canvas units a second on the way back.
    float returnSpeed = 1500;

    /// What the goal takes of the screen now, in pixels from the bottom left: the mark, and the arrow while
    /// it shows. Nothing without a goal.
    std::vector<Rect> GoalFootprint() const;

private:
    struct Moved {
        Vec2 home{0};
        float shift = 0;
        double clearSeconds = 0;
        /// Where it would be without the shift, in screen pixels, and the pixels to a canvas unit.
        Rect homeBounds;
        float scale = 0;
        double measuredAt = -INFINITY;
    };

    void Start() override;
    void Clear();
    /// How far the element has to go aside, in canvas units, to leave the footprint free.
    void Measure(const WrappedElement& element, Moved& moved) const;
    float ShiftFor(const WrappedElement& element, const Moved& moved, const Rect& footprint) const;

    std::vector<Moved> _moved;
};

} // namespace Root::UI
