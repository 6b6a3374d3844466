#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Drawable.h"

namespace Engine {

/// A lamp at its object's position. It casts no shadows, and of those in view only the nearest four shine.
class Light : public Drawable {
public:
    Color color = Color::Hex(0xffbf55);
    float intensity = 0.8f;
    /// Where its light has faded to nothing.
    float range = 7;

    void AddTo(Snapshot& snapshot) const override;
};

} // namespace Engine
