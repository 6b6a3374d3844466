/*
 * Converts between the world, the picture and clip space for one eye and lens. `ToScreen` and
 * `ToWorld` share `PixelsPerUnit`, which keeps them each other's reverse.
 */
#include "Engine/Graphics/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Vec3 View::ToScreen(Vec3 point) const {
    // The conjugate undoes the rotation only while the quaternion has unit length.
    const Vec3 local = glm::conjugate(_rotation) * (point - _eye);
    // Level with the eye, a point has no place in the picture.
    if (!_lens.orthographic && std::abs(local.z) < 1e-6f)
        return Vec3(0);
    return {_pixels * 0.5f + Vec2(local) * PixelsPerUnit(local.z), local.z};
}

Vec3 View::ToWorld(Vec3 screenPoint) const {
    const Vec2 offset = (Vec2(screenPoint) - _pixels * 0.5f) / PixelsPerUnit(screenPoint.z);
    return _eye + _rotation * Vec3(offset, screenPoint.z);
}

float View::PixelsPerUnit(float depth) const {
    // With a field of view of 60 degrees, depth 10 has a half height of 5.77, so 1080 pixels give
    // about 94 per unit.
    const float halfHeight =
        _lens.orthographic ? _lens.orthographicSize : depth * std::tan(radians(_lens.fieldOfView / 2));
    return _pixels.y / (2 * halfHeight);
}

Mat4 View::WorldToClip() const {
    const float aspect = _pixels.x / _pixels.y;
    const Vec2 half = Vec2(aspect, 1) * _lens.orthographicSize;
    const Mat4 projection =
        _lens.orthographic
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _lens.nearClip, _lens.farClip)
            : glm::perspectiveLH_NO(radians(_lens.fieldOfView), aspect, _lens.nearClip, _lens.farClip);
    // The translation applies first, then the turn, then the projection.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(_rotation)), -_eye);
}

} // namespace Engine
