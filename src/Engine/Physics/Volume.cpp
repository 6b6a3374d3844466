#include "Engine/Physics/Volume.h"

namespace Engine {

namespace {

constexpr float Tiny = 1e-4f;

/// From a capsule's centre to the centre of its upper cap.
Vec3 Spine(const Volume& capsule) {
    return capsule.axes[1] * capsule.half.y;
}

/// Keeps the gap seen along a direction of length 1, when it is the widest so far. The two reach out along
/// it by `reach` together.
void TryDirection(Vec3 direction, Vec3 between, float reach, Gap& widest) {
    const float offset = dot(between, direction);
    if (const float distance = std::abs(offset) - reach; distance > widest.distance)
        widest = {distance, offset < 0 ? -direction : direction};
}

/// How far a volume's box or spine reaches from its centre along a direction of length 1.
float Reach(const Volume& volume, Vec3 direction) {
    return dot(glm::abs(direction * volume.axes), volume.half);
}

/// Tries every direction that can part two boxes: those of their faces, and those across two edges.
Gap GapAlongAxes(const Volume& first, const Volume& second) {
    const Vec3 between = first.center - second.center;
    Gap widest{-INFINITY};
    for (int i = 0; i < 3; ++i) {
        TryDirection(second.axes[i], between, second.half[i] + Reach(first, second.axes[i]), widest);
        if (first.isBox)
            TryDirection(first.axes[i], between, first.half[i] + Reach(second, first.axes[i]), widest);
    }
    // Nearly everything stands upright, and then the edges give no direction that the faces have not.
    const bool areAligned = first.half == Vec3(0) || dot(first.axes[1], second.axes[1]) > 1 - 1e-6f;
    for (int pair = 0; pair < 9 && !areAligned; ++pair)
        if (const Vec3 across = Normalized(cross(first.axes[pair / 3], second.axes[pair % 3]));
            across != Vec3(0))
            TryDirection(across, between, Reach(first, across) + Reach(second, across), widest);
    return {widest.distance - first.radius, widest.normal};
}

/// The multiple of `spine`, in -1..1, that comes nearest to a point.
float Along(Vec3 spine, Vec3 point) {
    const float squared = dot(spine, spine);
    return squared > 0 ? std::clamp(dot(point, spine) / squared, -1.f, 1.f) : 0;
}

Gap GapBetweenCapsules(const Volume& first, const Volume& second) {
    const Vec3 a = Spine(first), b = Spine(second), offset = second.center - first.center;
    const float skew = dot(a, a) * dot(b, b) - dot(a, b) * dot(a, b);
    const float onLines = skew > 1e-6f ? (dot(a, offset) * dot(b, b) - dot(b, offset) * dot(a, b)) / skew : 0;
    const Vec3 onSecond = offset + b * Along(b, a * std::clamp(onLines, -1.f, 1.f) - offset);
    const Vec3 between = a * Along(a, onSecond) - onSecond;
    const float length = Length(between);
    return {length - first.radius - second.radius, length > Tiny ? between / length : first.axes[0]};
}

/// The shortest way from a box about the origin to the line from `center - spine` to `center + spine`.
Vec3 FromBoxToLine(Vec3 half, Vec3 center, Vec3 spine) {
    const auto outside = [&](float t) {
        return center + spine * t - glm::clamp(center + spine * t, -half, half);
    };
    const auto slope = [&](float t) { return dot(outside(t), spine); };
    if (spine == Vec3(0))
        return outside(0);
    float low = -1, high = 1;
    if (slope(low) >= 0)
        return outside(low);
    if (slope(high) <= 0)
        return outside(high);

    // The slope of the squared distance only rises, and is straight between the planes of the box's faces.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float plane : {-half[axis], half[axis]}) {
            const float t = spine[axis] != 0 ? (plane - center[axis]) / spine[axis] : low;
            if (t <= low || t >= high)
                continue;
            if (slope(t) < 0)
                low = t;
            else
                high = t;
        }
    }
    return outside(Lerp(low, high, slope(low) / (slope(low) - slope(high))));
}

Gap GapToBox(const Volume& capsule, const Volume& box) {
    const Vec3 way =
        FromBoxToLine(box.half, (capsule.center - box.center) * box.axes, Spine(capsule) * box.axes);
    const float length = Length(way);
    if (length < Tiny)
        return GapAlongAxes(capsule, box);
    return {length - capsule.radius, box.axes * (way / length)};
}

} // namespace

Volume Volume::Box(Vec3 center, Vec3 size, Quat rotation) {
    return {center, glm::mat3_cast(rotation), size * 0.5f, 0, true};
}

Volume Volume::Sphere(Vec3 center, float radius) {
    return {.center = center, .radius = radius};
}

Volume Volume::Capsule(Vec3 center, float radius, float height, Quat rotation) {
    return {center, glm::mat3_cast(rotation), {0, std::max(0.f, height / 2 - radius), 0}, radius};
}

Bounds Volume::Extent() const {
    const Vec3 reach =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
    return {center - reach, center + reach};
}

Gap GapBetween(const Volume& first, const Volume& second) {
    if (first.isBox == second.isBox)
        return first.isBox ? GapAlongAxes(first, second) : GapBetweenCapsules(first, second);
    if (second.isBox)
        return GapToBox(first, second);
    const Gap reversed = GapToBox(second, first);
    return {reversed.distance, -reversed.normal};
}

std::optional<float> Sweep(Volume moving, Vec3 direction, float range, const Volume& obstacle) {
    const Vec3 start = moving.center;
    // Both volumes are convex, so going on at the present rate of approach never leads past the contact.
    for (float gone = 0; gone <= range;) {
        moving.center = start + direction * gone;
        const Gap gap = GapBetween(moving, obstacle);
        if (gap.distance <= Tiny * 10)
            return gone;
        const float approach = -dot(gap.normal, direction);
        if (approach < Tiny)
            break;
        gone += gap.distance / approach;
    }
    return std::nullopt;
}

} // namespace Engine
