/*
 * Converts a position from pixels by the device's density, taking 160 dpi as one to one.
 */
#include "TarvexSdk/Display/ScreenHelper.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Launch.h"

namespace TarvexSdk::Display {

Engine::Vec2 ScreenHelper::ConvertPositionToDpi(Engine::Vec2 position) {
    const Platform::Device& device = Engine::Services().device;
    // The check comes before the platform test, so a zero dpi throws on other platforms too.
    if (device.dpi == 0)
        throw Engine::InvalidOperationError("Screen dpi must be more, than zero");
    // At 320 dpi the divisor is 2, so (200, 100) becomes (100, 50).
    return device.IsAndroid() ? position / (device.dpi / 160) : position;
}

} // namespace TarvexSdk::Display
