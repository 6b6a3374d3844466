#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Physics/Collider.h"
#include "Root/Prelude.h"

namespace Root::UI {

class SlideRoom;

/// Moves the buttons and badges of the screen aside while they would cover the goal: its arrow, or its target
/// with the mark on the ground around it. An element slides along its line to the nearest place that leaves
/// the goal free, staying whole on the screen and off the homes of the others and the goal's text; where
/// there is no such place, it steps out of sight and takes no touches until there is one. It goes at once,
/// and comes back after a moment: smoothly, or at once where the way back would cross the goal. The goal
/// itself is never moved. The goal's own words slide down off the goal and off the character, where there
/// is room, and the labels that hang over the world fade while they would cover the goal.
class GoalClearanceUIController : public Component {
public:
    struct WrappedElement {
        Ref<RectTransform> rect;
        /// The line that it slides along, in canvas units, and the way that it takes when both are as near:
        /// (1, 0) to the right, (-1, 0) to the left, (0, 1) up, (0, -1) down.
        Vec2 away{1, 0};
    };

    std::vector<WrappedElement> elements;
    /// The goal's text, which no element slides onto or across.
    Ref<Label> goalLabel;
    /// What holds the labels that hang over the world; those of them that give way (`GiveWay`) fade while
    /// they would cover the goal or the character.
    Ref<SceneObject> worldLabels;
    /// Half the side of the square of ground that the goal's mark takes around its target.
    float markRadius = 1.2f;
    /// Screen pixels kept free around the goal.
    float gap = 12;
    /// Canvas units a second on the way back.
    float returnSpeed = 1500;
    /// Seconds that an element takes to come back into sight.
    float fadeInSeconds = 0.2f;

    /// What the goal takes of the screen now, in pixels from the bottom left: the mark, and the arrow while
    /// it shows. Nothing without a goal.
    std::vector<Rect> GoalFootprint() const;

private:
    struct Moved {
        Vec2 home{0};
        /// Along the way that it goes aside, in screen pixels.
        float shift = 0;
        bool isHidden = false;
        double clearSeconds = 0;
        Ref<CanvasGroup> group;
        /// Where it is at home and full size, in screen pixels, and the pixels to a canvas unit.
        Rect homeBounds;
        float scale = 0;
        /// Whether it showed, and how many of its children, when last counted: a list grows or shrinks as
        /// they come and go.
        std::size_t shownChildren = 0;
    };

    void Start() override;
    void Clear();
    /// Whether the element is active and takes some room, as it was last measured.
    bool IsShown(std::size_t index) const;
    /// Works out afresh where the element is at home.
    void Measure(const WrappedElement& element, Moved& moved) const;
    /// Works out afresh, now and then, where the goal's text is with its plate and the gap around it.
    void MeasureGoalText();
    /// Where the element may go: on the screen, off the others' homes and the goal's text, and not over the
    /// goal.
    SlideRoom RoomFor(std::size_t index, const std::vector<Rect>& goal) const;
    void Follow(const WrappedElement& element, Moved& moved, const SlideRoom& room);
    void Place(const WrappedElement& element, Moved& moved, float shift) const;
    void Hide(Moved& moved, bool isHidden) const;
    /// Slides the goal's words down, off what they would cover of the goal and of the character.
    void ClearWords(std::vector<Rect> goal);
    void ClearWorldLabels(const std::vector<Rect>& goal);
    /// The box on the screen around the character, with the gap; none while there is none.
    std::optional<Rect> PlayerSeen();

    std::vector<Moved> _moved;
    double _measuredAt = -INFINITY;
    /// None while the goal says nothing.
    std::optional<Rect> _text;
    double _textMeasuredAt = -INFINITY;
    /// The goal's words, which slide along (0, -1).
    Moved _words;
    Ref<Collider> _playerBody;
    double _labelsCheckedAt = -INFINITY;
};

} // namespace Root::UI
