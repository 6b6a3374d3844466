#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

/// Space is left-handed: X right, Y up, Z forward. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

using glm::cross;
using glm::degrees;
using glm::dot;
using glm::radians;

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped: a fraction outside 0..1 leads past the ends.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

inline float Length(Vec2 vector) {
    return glm::length(vector);
}

inline float Length(Vec3 vector) {
    return glm::length(vector);
}

inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

/// The vector with its height dropped.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The vector at length 1, or zero when it is shorter than 1e-5.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Steps towards the goal by at most `step`, and never past it.
float MoveTowards(float from, float goal, float step);
Vec3 MoveTowards(Vec3 from, Vec3 goal, float step);
Quat RotateTowards(Quat from, Quat goal, float stepDegrees);

/// The turn from one angle to another the shortest way, in -180..180.
float DeltaAngle(float from, float to);
float AngleBetween(Quat a, Quat b);

/// The angles are applied about Z, then X, then Y. A positive pitch (x) looks down.
Quat FromEuler(Vec3 angles);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float yaw);
Quat FromAxisAngle(Vec3 axis, float angle);
/// The heading of a direction: 0 along Z, 90 along X.
float YawOf(Vec3 direction);
/// The rotation whose forward axis is the direction; no rotation for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = Axis::Up);

/// The point at `fraction` between b and c on the Catmull-Rom curve through the four points.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float fraction);

/// A box along the axes. A fresh one is empty, and grows around what is added to it.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The box whose size is larger by `amount` along each axis.
    Bounds Grown(float amount) const { return {min - amount * 0.5f, max + amount * 0.5f}; }
    /// The box around this one after it has been moved by the matrix.
    Bounds Transformed(const Mat4& matrix) const;

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A rectangle from its least corner. It holds its lower edges and not its upper ones.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect At(Vec2 least, Vec2 size) { return {least.x, least.y, size.x, size.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
