#pragma once

#include "Engine/Canvas/Control.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

/// A window onto a larger child, which a drag moves along one axis and a fling keeps moving. It masks its
/// content.
class ScrollView : public Control {
public:
    /// A child whose anchors and pivot are on the left edge, or for a vertical view on the top one.
    Ref<RectTransform> content;
    bool horizontal = true;
    /// Of the content, in canvas units a second.
    Vec2 velocity{0};
    Event<> onBeginDrag;
    Event<> onEndDrag;

    /// 0 at the start of the content (left or top), 1 at its end; 0 when all of it fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// `Tweens::Kill` of the view stops it.
    Tween ScrollTo(float position, float duration);

    void Press(Vec2 point) override;
    void Move(Vec2 point) override;
    void Release(bool isClick) override;
    bool FollowsDrags() const override { return true; }

    void Prepare(Painter& painter, const Rect& rect) override { painter.ClipTo(rect); }
    bool LetsPressIn(Vec2 screenPoint) const override {
        return Placement::Of(GetObject()).Contains(screenPoint);
    }

private:
    void LateUpdate() override;

    /// The way that the content goes as the position rises.
    Vec2 Onward() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    float Travel() const;
    float Offset() const { return dot(content->AnchoredPosition(), Onward()); }
    void SetOffset(float offset);

    Vec2 _lastPoint{0};
    float _draggedThisFrame = 0;
    bool _isHeld = false;
    bool _isDragged = false;
};

} // namespace Engine
