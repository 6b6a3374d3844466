/*
 * Draws a picture as a card that fits its size around the pivot, and rasterizes it only once the
 * card is known to show.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/Snapshot.h"

namespace Engine {

Rect SpriteRenderer::Area() const {
    const float aspect = picture.Aspect();
    // A picture twice as wide as high, in a size of 1 by 1, covers 1 by 0.5.
    const Vec2 shown = isStretched || !picture ? size : Vec2(aspect, 1) * std::min(size.x / aspect, size.y);
    return {-shown.x * pivot.x, -shown.y * pivot.y, shown.x, shown.y};
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect area = Area();
    return Bounds{Vec3(area.Min(), 0), Vec3(area.Max(), 0)}.Transformed(GetObject().Matrix());
}

void SpriteRenderer::AddTo(Snapshot& snapshot) const {
    Card card = CardOver(Area(), snapshot);
    if (!picture || !snapshot.Shows(card))
        return;
    // The card's vectors reach only from its centre to its edges, hence the doubling.
    const float longerSide = 2 * std::max(Length(card.right), Length(card.up));
    card.bitmap = picture.Rasterize(snapshot.PixelsFor(longerSide, card.center));
    snapshot.cards.push_back(std::move(card));
}

} // namespace Engine
