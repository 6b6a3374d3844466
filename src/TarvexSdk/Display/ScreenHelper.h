#pragma once

#include "Engine/Core/Math.h"

namespace TarvexSdk::Display {

class ScreenHelper {
public:
    /// From pixels to density-independent pixels, which differ on Android only.
    static Engine::Vec2 ConvertPositionToDpi(Engine::Vec2 position);
};

} // namespace TarvexSdk::Display
