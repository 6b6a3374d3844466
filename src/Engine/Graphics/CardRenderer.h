#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Drawable.h"

namespace Engine {

struct Card;

/// Something flat in its object's X-Y plane, which reads right to one who looks along the object's Z axis.
/// Pitch the object by 90 degrees to lay it on the ground, where it takes shadows and may lie right on the
/// surface. Otherwise no light changes its colours.
class CardRenderer : public Drawable {
public:
    /// Multiplies its colours.
    Color color;
    /// Turns it to the camera, whichever way its object is turned.
    bool facesCamera = false;
    /// A higher order covers a lower one. In one order and plane, what comes later in the scene does.
    int order = 0;

protected:
    /// A card with no bitmap yet. The rectangle is in the object's own units.
    Card CardOver(const Rect& area, const Snapshot& snapshot) const;
};

} // namespace Engine
