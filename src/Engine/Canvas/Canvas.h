#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScreenLayer.h"

namespace Engine {

/// Covers the screen, and shows the objects below it: parents before children, siblings in their order. It is
/// scaled to the screen, so its units are the same on every device. Canvases are not nested.
class Canvas : public ScreenLayer {
public:
    /// The canvas is at least this large on both axes, and exactly so on one.
    Vec2 referenceSize{1080, 1680};

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Placement Place() const;

    void Paint(Painter& painter) override;
    SceneObject* HitTest(Vec2 point) override;
    std::vector<Vec2> PressPoints(std::string_view name) override;
};

} // namespace Engine
