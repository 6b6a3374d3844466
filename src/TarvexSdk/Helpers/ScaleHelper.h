#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "TarvexSdk/Prelude.h"

namespace TarvexSdk::Helpers {

/// What an orthographic camera shows, in world units.
class ScaleHelper {
public:
    static float GetWorldScreenHeight(const Camera& camera);
    static float GetWorldScreenWidth(const Camera& camera);
    static Rect GetCameraWorldSize(const Camera& camera);

    /// The scale at which the sprite spans the screen's width, whatever scale it has now.
    static Vec2 GetScaleToFullWidth(const SpriteRenderer& spriteRenderer, const Camera& camera);
    /// Makes the screen show that many units across.
    static void ScaleCameraToNeedWidth(float worldSizeWidth, Camera& camera);
};

} // namespace TarvexSdk::Helpers
