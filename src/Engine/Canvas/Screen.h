#pragma once

#include "Engine/Canvas/ScreenLayer.h"

namespace Engine {

/// All the layers over the world, as one. Points are screen pixels from the bottom left.
class Screen {
public:
    /// The active layers, from the back to the front.
    static std::vector<ScreenLayer*> Layers();
    /// The object at which a press would stop, or null.
    static SceneObject* HitTest(Vec2 point);
    /// Where a press reaches the visible element of that name; none when there is none, or it is covered.
    static std::optional<Vec2> FindPressPoint(std::string_view name);
};

} // namespace Engine
