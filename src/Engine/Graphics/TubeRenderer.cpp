/*
 * Turns a row of points into a tube mesh, and keeps it until the points change. `Smoothed` adds
 * points near sharp bends, `Rings` sets six vertices around each point, and `TubeThrough` joins
 * neighbouring rings with triangles, leaving the ends open.
 */
#include "Engine/Graphics/TubeRenderer.h"

namespace Engine {

namespace {

constexpr std::uint32_t Sides = 6;
/// The cosine of the sharpest bend that is left as a corner.
constexpr float GentleBend = 0.97f;

/// Adds points on the curve wherever the row bends sharply.
std::vector<TubePoint> Smoothed(const std::vector<TubePoint>& points) {
    // Clamping repeats the end points, which gives the curve neighbours beyond both ends.
    const auto at = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)].position; };
    const auto bendsAt = [&](int i) {
        return dot(Normalized(at(i) - at(i - 1)), Normalized(at(i + 1) - at(i))) < GentleBend;
    };
    std::vector<TubePoint> smooth;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        // Each sharp bend at an end of the piece adds a step: with two, points are set at 0, 1/3
        // and 2/3 of the way.
        const int steps = 1 + bendsAt(i) + bendsAt(i + 1);
        for (int step = 0; step < steps; ++step) {
            const float along = float(step) / float(steps);
            smooth.push_back({CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), along),
                              Lerp(points[i].radius, points[i + 1].radius, along)});
        }
    }
    // Every piece leaves out its own end, so the last point is still to be added.
    smooth.push_back(points.back());
    return smooth;
}

std::vector<Vertex> Rings(const std::vector<TubePoint>& points) {
    std::vector<Vertex> vertices;
    Vec3 across = Axis::Up;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 way = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        // Each ring is turned as little as it can be from the last, so that the tube never twists.
        const Quat frame = LookRotation(way, across);
        across = frame * Axis::Up;
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const float angle = 2 * Pi * float(side) / Sides;
            const Vec3 normal = frame * Vec3(std::cos(angle), std::sin(angle), 0);
            vertices.push_back({points[i].position + normal * points[i].radius, normal});
        }
    }
    return vertices;
}

MeshPtr TubeThrough(const std::vector<TubePoint>& points) {
    std::vector<Vertex> vertices = Rings(points);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner + Sides < vertices.size(); ++corner) {
        // Wraps around within the ring: after corner 11, the last of the second ring, comes 6.
        const std::uint32_t next = corner - corner % Sides + (corner + 1) % Sides;
        indices.insert(indices.end(), {corner, next, corner + Sides, next, next + Sides, corner + Sides});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace

void TubeRenderer::AddTo(Snapshot& snapshot) const {
    if (std::vector<TubePoint> points = trace ? trace() : std::vector<TubePoint>(); points != _points) {
        _points = std::move(points);
        // A single point has no direction to build a ring on.
        _tube = _points.size() < 2 ? nullptr : TubeThrough(Smoothed(_points));
    }
    // The points are already in the world, so the object's own matrix must not be applied again.
    AddMesh(snapshot, _tube, Mat4(1));
}

} // namespace Engine
