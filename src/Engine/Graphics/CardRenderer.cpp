/*
 * Turns a rectangle in an object's own units into a card in the world.
 */
#include "Engine/Graphics/CardRenderer.h"

#include "Engine/Graphics/Snapshot.h"

namespace Engine {

Card CardRenderer::CardOver(const Rect& area, const Snapshot& snapshot) const {
    Vec3 right(GetObject().Matrix()[0]);
    Vec3 up(GetObject().Matrix()[1]);
    // Only the directions come from the camera; the lengths keep the object's scale.
    if (facesCamera) {
        right = snapshot.view.Rotation() * Axis::Right * Length(right);
        up = snapshot.view.Rotation() * Axis::Up * Length(up);
    }
    // Both vectors reach from the centre to an edge, hence the halves.
    return {.center = Position() + right * area.Center().x + up * area.Center().y,
            .right = right * (area.width / 2),
            .up = up * (area.height / 2),
            .color = color,
            .order = order};
}

} // namespace Engine
