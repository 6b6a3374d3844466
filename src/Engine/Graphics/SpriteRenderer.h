#pragma once

#include "Engine/Graphics/CardRenderer.h"
#include "Engine/Text/Picture.h"

namespace Engine {

/// A picture in the world: a mark on the ground, a sign, or an icon that faces the camera.
class SpriteRenderer : public CardRenderer {
public:
    explicit SpriteRenderer(Picture picture = {}, Vec2 size = {1, 1})
        : picture(std::move(picture)), size(size) {}

    /// None draws nothing.
    Picture picture;
    /// The picture is as large as fits in this, or fills it when it is stretched.
    Vec2 size;
    bool isStretched = false;
    /// The point of the picture that lies at the object, in fractions from its bottom left.
    Vec2 pivot{0.5f, 0.5f};

    /// What the picture covers, in its object's own units.
    Rect Area() const;
    /// In the world.
    Bounds GetBounds() const;

    void AddTo(Snapshot& snapshot) const override;
};

} // namespace Engine
