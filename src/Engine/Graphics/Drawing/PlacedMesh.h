#pragma once

#include "Engine/Graphics/Drawing/Sight.h"

#include <glm/gtc/type_precision.hpp>

namespace Engine {

struct SolidVertex {
    Vec3 position;
    glm::u8vec4 color;
    glm::i8vec4 normal;
    /// Glow and gloss.
    glm::u8vec4 finish;
};

/// What is opaque, level and no higher than a kerb is ground. What shows through hidden is opaque too, and
/// drawn after the rest of it.
enum class Pass { Shadow, Contact, Ground, Opaque, SeeThrough, ShowsThrough };
inline constexpr std::size_t PassCount = 6;

/// The indices of the triangles that each pass draws.
struct PassIndices {
    std::array<std::vector<std::uint32_t>, PassCount> lists;

    std::vector<std::uint32_t>& operator[](Pass pass) { return lists[std::size_t(pass)]; }
};

/// A solid's mesh with its pose and material worked in, so that it can share a draw call with any other.
class PlacedMesh {
public:
    void Place(const Solid& solid);

    const std::vector<SolidVertex>& Vertices() const { return _vertices; }

    /// Adds the triangles that are in sight and face the eye, or the sun. In software a triangle costs far
    /// more to draw than to leave out here. `base` is where the vertices begin in their buffer.
    void Select(const Sight& sight, std::uint32_t base, PassIndices& selected) const;

private:
    /// A run of triangles. Those that follow each other in a mesh mostly lie together.
    struct Cluster {
        Bounds bounds;
        std::uint32_t first = 0;
        std::uint32_t end = 0;
        bool seeThrough = false;
    };

    void PlaceVertices(const Solid& solid, float handedness);
    void FindPlanesAndClusters(float handedness);
    void SelectForEye(const Cluster& cluster, const Sight& sight, std::uint32_t base,
                      PassIndices& selected) const;
    template <class Faces>
    void Append(const Cluster& cluster, std::uint32_t base, std::vector<std::uint32_t>& to,
                Faces faces) const;

    MeshPtr _mesh;
    bool _castsShadow = true;
    bool _showsThrough = false;
    std::vector<SolidVertex> _vertices;
    std::vector<Vec4> _planes;
    std::vector<Cluster> _clusters;
};

} // namespace Engine
