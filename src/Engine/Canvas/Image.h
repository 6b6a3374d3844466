#pragma once

#include "Engine/Canvas/Graphic.h"

namespace Engine {

/// A rounded box in its colour, a picture tinted by its colour, or with neither set nothing.
class Image : public Graphic {
public:
    /// Shown as large as fits, in its own proportions. It takes the place of the box.
    Picture picture;
    std::optional<BoxStyle> box;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The share that shows, in 0..1.
    float fillAmount = 1;

    void Paint(Painter& painter, const Rect& rect) const override;
};

} // namespace Engine
