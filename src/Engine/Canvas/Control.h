#pragma once

#include "Engine/Canvas/CanvasElement.h"
#include "Engine/Core/Event.h"

namespace Engine {

/// Follows one finger, from a press on its rectangle or on something below it that stops presses. All points
/// are screen pixels from the bottom left.
class Control : public CanvasElement {
public:
    /// One that is not interactable ignores presses, though it still stops them, and looks grey.
    bool interactable = true;

    virtual void Press(Vec2 /*point*/) {}
    virtual void Move(Vec2 /*point*/) {}
    /// Ends every press. `isClick` when the finger was lifted over the control, with nothing in between.
    virtual void Release(bool /*isClick*/) {}
    /// A control that does not follow drags loses them to one around it that does.
    virtual bool FollowsDrags() const { return false; }

    bool StopsPresses() const override { return true; }
    void Prepare(Painter& painter, const Rect&) override {
        if (!interactable)
            painter.state.greyness = 1;
    }
};

} // namespace Engine
