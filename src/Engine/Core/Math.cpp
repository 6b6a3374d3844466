/*
 * Implements the vector, angle, rotation and box helpers. Rotations are built from FromAxisAngle,
 * or from three axes in LookRotation, and ToEuler reads the angles back from the axes of the
 * matrix. Lengths near zero are handled apart, so that no division by them yields NaN.
 */
#include "Engine/Core/Math.h"

namespace Engine {
namespace {

constexpr float Tiny = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length < Tiny ? Vector(0) : vector / length;
}

// Expects -180..180, as atan2 gives: -90 becomes 270, and -0.0005 becomes 0.
float Wrap360(float angle) {
    // Rounding leaves a zero angle a hair below zero, which must not read as nearly a full turn.
    return angle < -1e-3f ? angle + 360 : std::max(angle, 0.f);
}

} // namespace

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

float MoveTowards(float from, float goal, float step) {
    // From 10 to 4 by steps of 3 gives 7, then exactly 4.
    return std::abs(goal - from) <= step ? goal : from + std::copysign(step, goal - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 goal, float step) {
    const float distance = Distance(from, goal);
    // The test for zero matters when the step is negative: the first test then fails even at the
    // goal, and the division would be by zero.
    return distance <= step || distance == 0 ? goal : from + (goal - from) * (step / distance);
}

Quat RotateTowards(Quat from, Quat goal, float stepDegrees) {
    const float angle = AngleBetween(from, goal);
    return angle <= stepDegrees ? goal : glm::normalize(glm::slerp(from, goal, stepDegrees / angle));
}

float DeltaAngle(float from, float to) {
    // The remainder is taken from the nearest multiple of 360: from 350 to 10 the difference of
    // -340 becomes 20.
    return std::remainder(to - from, 360.f);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
    // result stays in 0..180.
    return degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat FromEuler(Vec3 angles) {
    // The rightmost factor turns first, so the order of the factors matters.
    return FromYaw(angles.y) * FromAxisAngle(Axis::Right, angles.x) * FromAxisAngle(Axis::Forward, angles.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis. It is never negative, which keeps the pitch
    // within -90..90 before wrapping.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: it is all given to the yaw.
    const bool upright = level > 1e-4f;
    const float yaw = upright ? std::atan2(axes[2].x, axes[2].z) : std::atan2(-axes[0].z, axes[0].x);
    const float roll = upright ? std::atan2(axes[0].y, axes[1].y) : 0;
    return {Wrap360(degrees(pitch)), Wrap360(degrees(yaw)), Wrap360(degrees(roll))};
}

Quat FromYaw(float yaw) {
    return FromAxisAngle(Axis::Up, yaw);
}

Quat FromAxisAngle(Vec3 axis, float angle) {
    return glm::angleAxis(radians(angle), axis);
}

float YawOf(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0))
        return NoRotation;
    Vec3 right = Normalized(cross(up, forward));
    // With up parallel to forward the cross product vanishes, so another axis stands in: Z, unless
    // forward itself lies close to Z.
    if (right == Vec3(0))
        right = Normalized(cross(std::abs(forward.z) < 0.9f ? Axis::Forward : Axis::Up, forward));
    // The up axis is computed anew, since the one passed in need not be at a right angle to
    // forward.
    return glm::normalize(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float fraction) {
    // The weights make the curve start at b for fraction 0 and end at c for fraction 1.
    const Vec3 cubic = 3.f * (b - c) + d - a;
    const Vec3 square = 2.f * a - 5.f * b + 4.f * c - d;
    return b + 0.5f * fraction * (c - a + fraction * (square + fraction * cubic));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (IsEmpty())
        return {};
    const Vec3 size = Size();
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * size[axis];
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach);
}

} // namespace Engine
