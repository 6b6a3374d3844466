#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Engine {

struct Lens {
    bool orthographic = false;
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic lens shows.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 300;
};

/// One way of looking at the world: an eye, a lens and a picture of some size.
class View {
public:
    View(Vec3 eye, Quat rotation, const Lens& lens, Vec2 pixels)
        : _eye(eye), _rotation(rotation), _lens(lens), _pixels(pixels) {}

    Vec3 Eye() const { return _eye; }
    Quat Rotation() const { return _rotation; }
    Vec3 Forward() const { return _rotation * Axis::Forward; }
    Vec2 Pixels() const { return _pixels; }
    const Lens& GetLens() const { return _lens; }

    /// Pixels from the bottom left, and in z the depth: the distance ahead of the eye, negative behind it.
    Vec3 ToScreen(Vec3 point) const;
    /// The reverse of `ToScreen`.
    Vec3 ToWorld(Vec3 screenPoint) const;
    /// How many pixels a unit of length covers at that depth.
    float PixelsPerUnit(float depth) const;
    Mat4 WorldToClip() const;
    /// The eye in homogeneous form: a point, or for an orthographic lens the direction towards it.
    Vec4 Viewpoint() const { return _lens.orthographic ? Vec4(-Forward(), 0) : Vec4(_eye, 1); }

private:
    Vec3 _eye;
    Quat _rotation;
    Lens _lens;
    Vec2 _pixels;
};

} // namespace Engine
