/*
 * Scales its object by the kind of device on waking, unless `Scale` was called before that.
 */
#include "TarvexSdk/UI/Canvas/ResolutionScaler.h"

#include "TarvexSdk/UI/Canvas/DeviceHelper.h"

namespace TarvexSdk::UI::Canvas {

void ResolutionScaler::Scale() {
    _alreadyScaled = true;
    GetObject().SetLocalScale(Vec3(DeviceHelper::IsTablet() ? tabletScale : phoneScale, 0));
}

void ResolutionScaler::Awake() {
    if (!_alreadyScaled)
        Scale();
}

} // namespace TarvexSdk::UI::Canvas
