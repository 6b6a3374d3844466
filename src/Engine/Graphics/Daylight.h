#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Drawable.h"

namespace Engine {

struct Sun {
    /// The way that its light travels.
    Vec3 direction = FromEuler({54, 58, 0}) * Axis::Forward;
    /// What it adds to the sky's light on level ground. Together they show a colour there as it is.
    Color light{0.37f, 0.31f, 0.15f};
    Color skyLight{0.66f, 0.71f, 0.85f};
    /// How far from the eye shadows are drawn.
    float shadowDistance = 70;
};

/// Gives a scene a sun of its own. A scene without this has the default one.
class Daylight : public Drawable {
public:
    Sun sun;

    void AddTo(Snapshot& snapshot) const override;
};

} // namespace Engine
