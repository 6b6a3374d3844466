#pragma once

#include "Engine/Navigation/WalkTile.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

/// The ground on which people walk: a rectangle less the obstacles on it, cut into polygons.
class WalkMesh {
public:
    /// A place on the mesh. It holds until the mesh's version changes.
    struct Spot {
        Vec2 point{0};
        std::uint32_t polygon = 0;
    };

    /// There is no ground until the first `Rebuild`. Walkers keep `clearance` from every obstacle.
    WalkMesh(const Rect& area, float clearance);
    ~WalkMesh();

    /// Replaces all obstacles. The tiles that this changes wait for `Rebuild`.
    void SetObstacles(std::span<const Footprint> obstacles);
    void Rebuild(int mostTiles = INT_MAX);
    int Version() const { return _version; }

    /// The nearest place on the mesh, however far; none when there is no ground at all.
    std::optional<Spot> Nearest(Vec2 point) const;
    /// The corners after `from` on the way to the reachable place nearest to `to`, which is the last of them.
    std::vector<Vec2> FindPath(const Spot& from, Vec2 to) const;
    /// Where a short step ends when it slides along whatever is in its way.
    Spot Slide(const Spot& from, Vec2 to) const;
    std::vector<std::vector<Vec2>> Polygons() const;

private:
    struct Detour;

    void RebuildTile(std::size_t index);
    Spot NearestSearched(const Spot& fallback, Vec2 point) const;
    std::vector<Vec2> CutCorners(const std::vector<Spot>& corners) const;
    bool IsInSight(const Spot& from, Vec2 to) const;

    Rect _area;
    float _clearance;
    std::vector<WalkTile> _tiles;
    std::vector<std::vector<unsigned char>> _tileData;
    std::vector<std::size_t> _staleTiles;
    std::unique_ptr<Detour> _detour;
    int _version = 0;
};

} // namespace Engine
