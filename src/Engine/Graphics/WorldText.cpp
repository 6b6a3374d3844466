/*
 * Renders a text at about the resolution it has on screen and places the image as a card. A rough
 * test with a generous box comes first, so that hidden texts are never laid out.
 */
#include "Engine/Graphics/WorldText.h"

#include "Engine/Graphics/Snapshot.h"

namespace Engine {

namespace {

constexpr int LargestEm = 128;

Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

float Side(TextAlign align) {
    return align == TextAlign::Left ? -1.f : align == TextAlign::Right ? 1.f : 0.f;
}

} // namespace

WorldText::WorldText(std::string text, float size) : text(std::move(text)) {
    style.size = size;
    style.outline = 0.1f;
    order = 1;
}

void WorldText::AddTo(Snapshot& snapshot) const {
    // No character is wider than an em, which is enough to pass over a text that is far out of sight.
    const Vec2 reach = glm::max(box, Vec2(2 * style.size * float(text.size())));
    if (!snapshot.Shows(CardOver(Around({0, 0}, reach), snapshot)))
        return;

    TextStyle inPixels = style;
    // The length of the matrix's first column is the object's scale along its X axis.
    const float em = style.size * Length(Vec3(GetObject().Matrix()[0]));
    inPixels.size = float(std::min(snapshot.PixelsFor(em, Position()), LargestEm));
    // Pixels per unit of the object, which converts the box to pixels and the image back.
    const float unit = inPixels.size / style.size;
    const TextImage image = Text::Render(text, inPixels, box * unit);
    if (!image.bitmap)
        return;

    // In a box 4 wide, a left-aligned text 3 wide moves by -0.5. Without a box it moves right by
    // half its width, and so starts at the object.
    const Vec2 center(Side(style.align) * (box.x - image.size.x / unit) / 2, 0);
    Card card = CardOver(Around(center, Vec2(image.bitmap->width, image.bitmap->height) / unit), snapshot);
    card.bitmap = image.bitmap;
    if (image.fault != TextFault::None && snapshot.Shows(card))
        snapshot.badLabels.push_back(GetObject().Name() + ": \"" + text + "\"");
    snapshot.cards.push_back(std::move(card));
}

} // namespace Engine
