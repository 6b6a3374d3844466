#pragma once

#include "TarvexSdk/Helpers/ScaleHelper.h"

namespace TarvexSdk::Helpers {

class CameraExtensions {
public:
    /// What an orthographic camera shows, as a flat box around its position.
    static Bounds GetBounds(const Camera& camera) {
        return Bounds::Around(camera.Position(), Vec3(ScaleHelper::GetCameraWorldSize(camera).Size(), 0));
    }
};

} // namespace TarvexSdk::Helpers
