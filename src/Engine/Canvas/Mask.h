#pragma once

#include "Engine/Canvas/CanvasElement.h"

namespace Engine {

/// Outside its rectangle nothing below it is seen or pressed.
class Mask : public CanvasElement {
public:
    void Prepare(Painter& painter, const Rect& rect) override { painter.ClipTo(rect); }
    bool LetsPressIn(Vec2 screenPoint) const override {
        return Placement::Of(GetObject()).Contains(screenPoint);
    }
};

} // namespace Engine
