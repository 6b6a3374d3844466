#pragma once

#include "Engine/Canvas/Painter.h"
#include "Engine/Canvas/RectTransform.h"

namespace Engine {

/// A component that has a say in how its object on a canvas is sized, painted or pressed.
class CanvasElement : public Component {
public:
    /// The size that its content asks for in place of the anchored one, if any.
    virtual std::optional<Vec2> FitSize(Vec2 /*anchoredSize*/) const { return std::nullopt; }

    /// Before anything of the object is painted. What it sets holds for the object and all below it.
    virtual void Prepare(Painter& /*painter*/, const Rect& /*rect*/) {}
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) const {}

    /// Whether a press inside the rectangle ends here.
    virtual bool StopsPresses() const { return false; }
    /// Whether a press at that point of the screen can reach the object and those below it.
    virtual bool LetsPressIn(Vec2 /*screenPoint*/) const { return true; }
};

} // namespace Engine
