/*
 * Paints the picture centred in the rectangle, or else the box, cut to the fill.
 */
#include "Engine/Canvas/Image.h"

namespace Engine {

void Image::Paint(Painter& painter, const Rect& rect) const {
    const Fill fill{fillMethod, fillAmount};
    if (picture) {
        // At an aspect of 2, a 300 by 100 rectangle gives min(100, 150) = 100, so 200 by 100.
        const float height = std::min(rect.height, rect.width / picture.Aspect());
        const Vec2 size{height * picture.Aspect(), height};
        const Vec2 least = rect.Center() - size * 0.5f;
        painter.PaintPicture(Rect::At(least, size), picture, color, fill);
    } else if (box) {
        painter.PaintBox(rect, color, *box, fill);
    }
}

} // namespace Engine
