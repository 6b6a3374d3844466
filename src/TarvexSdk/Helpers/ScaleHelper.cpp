/*
 * Derives the visible world area from the camera's orthographic size and the screen's aspect, and
 * goes the other way to fit a wanted width.
 */
#include "TarvexSdk/Helpers/ScaleHelper.h"

namespace TarvexSdk::Helpers {

// The orthographic size is half the visible height: 5 gives 10 units, and at an aspect of 2 a
// width of 20.
float ScaleHelper::GetWorldScreenHeight(const Camera& camera) {
    return 2 * camera.lens.orthographicSize;
}

float ScaleHelper::GetWorldScreenWidth(const Camera& camera) {
    return GetWorldScreenHeight(camera) * Camera::Aspect();
}

// The camera stands in the middle, so the corner lies half a size away: 20 by 10 around (0, 0)
// starts at (-10, -5).
Rect ScaleHelper::GetCameraWorldSize(const Camera& camera) {
    const float width = GetWorldScreenWidth(camera);
    const float height = GetWorldScreenHeight(camera);
    return {camera.Position().x - width / 2, camera.Position().y - height / 2, width, height};
}

Vec2 ScaleHelper::GetScaleToFullWidth(const SpriteRenderer& spriteRenderer, const Camera& camera) {
    return Vec2(GetWorldScreenWidth(camera) / spriteRenderer.Area().width);
}

// Inverts GetWorldScreenWidth: 20 units at an aspect of 2 give a size of 5.
void ScaleHelper::ScaleCameraToNeedWidth(float worldSizeWidth, Camera& camera) {
    camera.lens.orthographicSize = worldSizeWidth / Camera::Aspect() / 2;
}

} // namespace TarvexSdk::Helpers
