#pragma once

#include "Engine/Canvas/CanvasElement.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

/// Something on a canvas that is seen.
class Graphic : public CanvasElement {
public:
    Color color;
    /// Set for panels and dimmers. Presses pass through everything else but controls.
    bool stopsPresses = false;

    /// Each of the two replaces a running one of either.
    Tween TweenColor(Color to, float duration);
    Tween Fade(float toAlpha, float duration);

    bool StopsPresses() const override { return stopsPresses; }
};

} // namespace Engine
