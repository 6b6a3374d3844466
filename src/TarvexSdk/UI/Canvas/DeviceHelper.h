#pragma once

#include "Engine/Core/Launch.h"

namespace TarvexSdk::UI::Canvas {

class DeviceHelper {
public:
    /// Judged by the screen's shape alone, so a landscape screen counts as one.
    static bool IsTablet() { return Engine::ScreenSize().y / Engine::ScreenSize().x < 1.5f; }
};

} // namespace TarvexSdk::UI::Canvas
