/*
 * Works a solid into world-space vertices, one plane per triangle and clusters with boxes around
 * them, and later picks from these the indices for each pass. Place has to come before Select, and
 * within it the vertices come first, because planes and clusters are computed from them. Select
 * tests a cluster's box before it looks at single triangles, so most of what is out of sight costs
 * one test per cluster.
 */
#include "Engine/Graphics/Drawing/PlacedMesh.h"

namespace Engine {

namespace {

constexpr std::uint32_t ClusterTriangles = 32;
/// Seen from above. The contact map is too blurred to miss smaller triangles.
constexpr float LeastContactArea = 0.01f;
// The contact shader lets height count from the same 0.22 upwards.
constexpr float HighestGround = 0.22f;

// The plane's normal is not of unit length, so both limits are scaled by its y instead of
// dividing. A level top of area 2 at height 0.1 has the plane (0, 4, 0, -0.4), and 0.4 is below
// 0.22 * 4. Whatever faces down has a negative y and fails the first test.
bool IsGround(const Vec4& plane) {
    return std::abs(plane.x) + std::abs(plane.z) < 0.001f * plane.y && -plane.w <= HighestGround * plane.y;
}

} // namespace

void PlacedMesh::Place(const Solid& solid) {
    _mesh = solid.mesh;
    _castsShadow = solid.castsShadow;
    _showsThrough = solid.showsThrough;
    // A mirrored pose turns every triangle inside out.
    const float handedness = glm::determinant(glm::mat3(solid.pose)) < 0 ? -1 : 1;
    PlaceVertices(solid, handedness);
    FindPlanesAndClusters(handedness);
}

void PlacedMesh::PlaceVertices(const Solid& solid, float handedness) {
    const glm::mat3 axes(solid.pose);
    const Vec3 origin(solid.pose[3]);
    // Unlike the inverse, these cofactors also exist for a thing that is scaled flat.
    const glm::mat3 turnNormal =
        glm::mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * handedness;
    const Material& material = solid.material;
    const Vec4 tint(material.color.r, material.color.g, material.color.b, material.color.a);
    const glm::u8vec4 finish(Clamp01(material.glow) * 255, Clamp01(material.gloss) * 255, 0, 0);

    _vertices.resize(_mesh->Vertices().size());
    std::ranges::transform(_mesh->Vertices(), _vertices.begin(), [&](const Vertex& vertex) {
        const Vec3 normal = turnNormal * vertex.normal;
        const float length = Length(normal);
        const Vec4 color = Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) * tint;
        // Adding a half rounds to the nearest byte, and the clamp catches tints above 1. Normals
        // get a length of 127 to fit signed bytes. One that has shrunk to nothing becomes straight
        // up, which avoids a division by zero.
        return SolidVertex{axes * vertex.position + origin, glm::clamp(color + 0.5f, 0.f, 255.f),
                           Vec4(length > 0 ? normal * (127 / length) : Axis::Up * 127.f, 0), finish};
    });
}

void PlacedMesh::FindPlanesAndClusters(float handedness) {
    const std::uint32_t* corner = _mesh->Indices().data();
    _planes.resize(_mesh->TriangleCount());
    _clusters.clear();
    for (std::uint32_t triangle = 0; triangle < _planes.size(); ++triangle, corner += 3) {
        const Vec3 a = _vertices[corner[0]].position;
        const Vec3 b = _vertices[corner[1]].position;
        const Vec3 c = _vertices[corner[2]].position;
        const Vec3 outward = cross(b - a, c - a) * handedness;
        // A point's dot product with this plane is 0 on the triangle and positive on its outer
        // side.
        _planes[triangle] = {outward, -dot(outward, a)};

        const bool seeThrough = _vertices[corner[0]].color.a < 255;
        // A cluster is either see-through or opaque throughout, so Select can decide for it as a
        // whole. 70 opaque triangles give clusters of 32, 32 and 6.
        if (_clusters.empty() || _clusters.back().seeThrough != seeThrough ||
            triangle - _clusters.back().first == ClusterTriangles)
            _clusters.push_back({.first = triangle, .seeThrough = seeThrough});
        _clusters.back().end = triangle + 1;
        _clusters.back().bounds.Add({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    }
}

template <class Faces>
void PlacedMesh::Append(const Cluster& cluster, std::uint32_t base, std::vector<std::uint32_t>& to,
                        Faces faces) const {
    // Every triangle is written and only those that face the right way are kept: no branch to guess wrong.
    std::array<std::uint32_t, ClusterTriangles * 3> kept;
    std::uint32_t* next = kept.data();
    const std::uint32_t* corner = _mesh->Indices().data() + std::size_t(cluster.first) * 3;
    for (std::uint32_t triangle = cluster.first; triangle < cluster.end; ++triangle, corner += 3) {
        for (int i = 0; i < 3; ++i)
            next[i] = base + corner[i];
        // A rejected triangle does not move the end, so the next one overwrites it. The array
        // suffices because no cluster has more than 32 triangles.
        next += faces(_planes[triangle]) ? 3 : 0;
    }
    to.insert(to.end(), kept.data(), next);
}

void PlacedMesh::SelectForEye(const Cluster& cluster, const Sight& sight, std::uint32_t base,
                              PassIndices& selected) const {
    // These clusters go to one list as a whole; one that starts above the highest ground cannot
    // hold any. The others are walked twice below, and each triangle that faces the eye ends up in
    // exactly one of the two lists.
    if (cluster.seeThrough || cluster.bounds.min.y > HighestGround || _showsThrough) {
        const Pass opaque = _showsThrough ? Pass::ShowsThrough : Pass::Opaque;
        Append(cluster, base, selected[cluster.seeThrough ? Pass::SeeThrough : opaque],
               [&](const Vec4& plane) { return sight.FacesEye(plane); });
        return;
    }
    for (const Pass pass : {Pass::Ground, Pass::Opaque})
        Append(cluster, base, selected[pass], [&](const Vec4& plane) {
            return sight.FacesEye(plane) && IsGround(plane) == (pass == Pass::Ground);
        });
}

void PlacedMesh::Select(const Sight& sight, std::uint32_t base, PassIndices& selected) const {
    for (const Cluster& cluster : _clusters) {
        if (sight.Sees(cluster.bounds))
            SelectForEye(cluster, sight, base, selected);
        // Asked apart from the box's own visibility, since a thing out of view can still throw its
        // shadow into it.
        if (!_castsShadow || cluster.seeThrough || !sight.SeesShadowOf(cluster.bounds))
            continue;
        Append(cluster, base, selected[Pass::Shadow],
               [&](const Vec4& plane) { return sight.FacesSun(plane); });
        // The plane's normal is as long as twice the triangle's area.
        Append(cluster, base, selected[Pass::Contact],
               [](const Vec4& plane) { return plane.y > 2 * LeastContactArea; });
    }
}

} // namespace Engine
