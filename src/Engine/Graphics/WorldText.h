#pragma once

#include "Engine/Graphics/CardRenderer.h"
#include "Engine/Text/Text.h"

#include <string>

namespace Engine {

/// A text in the world. It is only laid out when it is drawn, so setting it is cheap.
class WorldText : public CardRenderer {
public:
    /// White with a dark outline, and above sprites of the default order.
    explicit WorldText(std::string text = {}, float size = 0.5f);

    std::string text;
    /// Its size is in the object's own units.
    TextStyle style;
    /// The text shrinks to fit this box around the object, and is aligned in it. A side of 0 sets no limit.
    Vec2 box{0};

    void AddTo(Snapshot& snapshot) const override;
};

} // namespace Engine
