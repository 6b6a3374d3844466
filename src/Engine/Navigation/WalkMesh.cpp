/*
 * Keeps a Detour mesh of the walkable ground in tiles, and finds places, paths and short moves on
 * it. SetObstacles only marks the tiles it changes, and Rebuild swaps them in, raising the
 * version. Nearest turns a point into a spot with its polygon, from which paths and slides start.
 * Such a spot holds only until its tile is rebuilt, so users must watch the version.
 */
#include "Engine/Navigation/WalkMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace Engine {
namespace {

constexpr int MostPolygonsPerTile = 512;
constexpr int MostSearchNodes = 4096;
constexpr int LongestPath = 256;
constexpr float OnTheEdge = 1e-4f;

Vec3 SearchBox(float reach) {
    return {reach, 1, reach};
}

} // namespace

// The query points to the mesh, and as the later member it is destroyed first.
struct WalkMesh::Detour {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

WalkMesh::WalkMesh(const Rect& area, float clearance)
    : _area(area), _clearance(clearance), _detour(std::make_unique<Detour>()) {
    const glm::ivec2 count = glm::max(glm::ceil(area.Size() / WalkTile::Size), 1.f);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Every tile starts out stale, so the mesh is empty until the first Rebuild.
            _staleTiles.push_back(_tiles.size());
            _tiles.push_back({column, row, area.Min() + Vec2(column, row) * WalkTile::Size, {}});
        }
    }
    _tileData.resize(_tiles.size());

    const dtNavMeshParams params{
        {area.x, 0, area.y}, WalkTile::Size, WalkTile::Size, int(_tiles.size()), MostPolygonsPerTile};
    _detour->mesh.init(&params);
    _detour->query.init(&_detour->mesh, MostSearchNodes);
}

WalkMesh::~WalkMesh() = default;

void WalkMesh::SetObstacles(std::span<const Footprint> obstacles) {
    std::vector<Footprint> reaching;
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        WalkTile& tile = _tiles[index];
        reaching.clear();
        for (Footprint obstacle : obstacles) {
            // Obstacles grow by the clearance, so that a walker can be treated as a point. The
            // loop works on a copy, as each tile must grow the original and not the result of the
            // last.
            obstacle.rounding += _clearance;
            if (tile.IsReachedBy(obstacle))
                reaching.push_back(obstacle);
        }
        // Order does not count: an update of part of the scene moves its obstacles to the end of
        // the list, and that alone must not cost a rebuild.
        if (std::ranges::is_permutation(reaching, tile.obstacles))
            continue;
        tile.obstacles = reaching;
        if (std::ranges::count(_staleTiles, index) == 0)
            _staleTiles.push_back(index);
    }
}

void WalkMesh::Rebuild(int mostTiles) {
    for (; mostTiles > 0 && !_staleTiles.empty(); --mostTiles) {
        RebuildTile(_staleTiles.back());
        _staleTiles.pop_back();
        ++_version;
    }
}

void WalkMesh::RebuildTile(std::size_t index) {
    const WalkTile& tile = _tiles[index];
    dtNavMesh& mesh = _detour->mesh;
    // The mesh uses the buffer in `_tileData` without owning it, so the old tile must be out
    // before its buffer is replaced. Where no tile was, the reference is zero and nothing is
    // removed.
    mesh.removeTile(mesh.getTileRefAt(tile.column, tile.row, 0), nullptr, nullptr);
    auto& data = _tileData[index] = tile.Build(_area);
    // A tile without data is left out, and is a hole in the mesh.
    if (!data.empty())
        mesh.addTile(data.data(), int(data.size()), 0, 0, nullptr);
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec2 point) const {
    const Vec3 center = AtHeight(point);
    const float farthest = Distance(point, _area.Center()) + Length(_area.Size());
    // The box grows from 0.5 to 1.5, 4.5 and on, so that nearby points cost little. The last reach
    // tried is more than `farthest`, which covers the whole area, so failure means that there is
    // no ground at all.
    for (float reach = 0.5f; reach < 4 * farthest; reach *= 3) {
        const Vec3 box = SearchBox(reach);
        dtPolyRef polygon = 0;
        Vec3 found{0};
        _detour->query.findNearestPoly(&center.x, &box.x, &_detour->filter, &polygon, &found.x);
        // What lies in a corner of the box may be farther than something just outside its sides.
        if (polygon != 0 && Distance(OnGround(found), point) <= reach)
            return Spot{OnGround(found), polygon};
    }
    return std::nullopt;
}

std::vector<Vec2> WalkMesh::FindPath(const Spot& from, Vec2 to) const {
    const Vec3 start = AtHeight(from.point);
    std::array<dtPolyRef, LongestPath> polygons;
    int polygonCount = 0;
    const auto leadsTo = [&](const Spot& goal) {
        const Vec3 end = AtHeight(goal.point);
        _detour->query.findPath(from.polygon, goal.polygon, &start.x, &end.x, &_detour->filter,
                                polygons.data(), &polygonCount, LongestPath);
        // Detour also returns a path when the goal cannot be reached, leading as near as it got.
        // Only the last polygon tells the two apart.
        return polygonCount > 0 && polygons[polygonCount - 1] == goal.polygon;
    };

    Spot goal = Nearest(to).value_or(from);
    if (!leadsTo(goal)) {
        // This reads the nodes that the failed search left behind, so no other path search may
        // come between. The second call then fills `polygons` with the path to the new goal.
        goal = NearestSearched(from, to);
        leadsTo(goal);
    }

    const Vec3 end = AtHeight(goal.point);
    std::array<Vec3, LongestPath> points;
    std::array<dtPolyRef, LongestPath> entered;
    int count = 0;
    _detour->query.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &points[0].x, nullptr,
                                    entered.data(), &count, LongestPath);
    std::vector<Spot> corners{from};
    // The first point is the start. The last has no polygon of its own in `entered`, so the goal
    // is added with the one already known.
    for (int i = 1; i < count - 1; ++i)
        corners.push_back({OnGround(points[i]), entered[i]});
    corners.push_back(goal);
    return CutCorners(corners);
}

/// A search that failed has visited every polygon that can be reached.
WalkMesh::Spot WalkMesh::NearestSearched(const Spot& fallback, Vec2 point) const {
    const dtNavMesh& mesh = _detour->mesh;
    const Vec3 target = AtHeight(point);
    Spot nearest = fallback;
    for (int index = 0; index < mesh.getMaxTiles(); ++index) {
        const dtMeshTile* tile = mesh.getTile(index);
        for (int i = 0; tile->header && i < tile->header->polyCount; ++i) {
            // A reference is the tile's base with the polygon's index in its low bits.
            const dtPolyRef polygon = mesh.getPolyRefBase(tile) | dtPolyRef(i);
            if (!_detour->query.isInClosedList(polygon))
                continue;
            Vec3 found{0};
            _detour->query.closestPointOnPolyBoundary(polygon, &target.x, &found.x);
            if (Distance(OnGround(found), point) < Distance(nearest.point, point))
                nearest = {OnGround(found), polygon};
        }
    }
    return nearest;
}

/// The search goes from edge to edge of large polygons, which leaves corners in open ground.
std::vector<Vec2> WalkMesh::CutCorners(const std::vector<Spot>& corners) const {
    std::vector<Vec2> kept;
    for (std::size_t at = 0; at + 1 < corners.size();) {
        // The farthest corner in sight is taken. The very next one needs no test, so each round
        // gets on. If A sees only B, and B sees D, then A, B, C, D becomes B, D; the start is
        // never part of the result.
        std::size_t next = corners.size() - 1;
        while (next > at + 1 && !IsInSight(corners[at], corners[next].point))
            --next;
        kept.push_back(corners[next].point);
        at = next;
    }
    return kept;
}

bool WalkMesh::IsInSight(const Spot& from, Vec2 to) const {
    // A corner belongs to several polygons, and the line may leave it through any of them.
    const Spot inside = Slide(from, from.point + Normalized(to - from.point) * 0.02f);
    const Vec3 start = AtHeight(inside.point);
    const Vec3 end = AtHeight(to);
    dtRaycastHit hit{};
    const dtStatus status =
        _detour->query.raycast(inside.polygon, &start.x, &end.x, &_detour->filter, 0, &hit);
    // A ray that meets no wall reports a huge `t`. The small allowance is for a target that lies
    // on a wall itself: on a line of 10, a hit at 9.995 still counts as sight, and one at 9.9 does
    // not.
    return dtStatusSucceed(status) && hit.t >= 0.999f;
}

WalkMesh::Spot WalkMesh::Slide(const Spot& from, Vec2 to) const {
    const Vec3 start = AtHeight(from.point);
    const Vec3 end = AtHeight(to);
    Vec3 reached = start;
    std::array<dtPolyRef, 32> visited;
    int count = 0;
    _detour->query.moveAlongSurface(from.polygon, &start.x, &end.x, &_detour->filter, &reached.x,
                                    visited.data(), &count, int(visited.size()));
    // The last polygon visited is the one that the move ended in. With none visited, the walker
    // stays where it was.
    Spot slid = count > 0 ? Spot{OnGround(reached), visited[count - 1]} : from;
    // Obstacles have grown by the clearance on every side, so with 0.3 they are at least 0.6
    // across. A longer step could reach ground on the far side, and must not be moved to the
    // nearest place.
    if (Distance(slid.point, to) < OnTheEdge || Distance(from.point, to) > _clearance)
        return slid;

    // An edge on the seam of two tiles can be part wall and part opening, and the search above does not move
    // along such a one at all. A step this short cannot have gone through anything.
    const auto nearest = Nearest(to);
    return nearest && Distance(nearest->point, to) < Distance(slid.point, to) - OnTheEdge ? *nearest : slid;
}

std::vector<std::vector<Vec2>> WalkMesh::Polygons() const {
    const dtNavMesh& mesh = _detour->mesh;
    std::vector<std::vector<Vec2>> polygons;
    for (int index = 0; index < mesh.getMaxTiles(); ++index) {
        const dtMeshTile* tile = mesh.getTile(index);
        // Unused slots have no header, and are passed over.
        for (int i = 0; tile->header && i < tile->header->polyCount; ++i) {
            auto& outline = polygons.emplace_back();
            // Each vertex is three floats, of which the middle one, the height, is left out.
            for (const int vertex : std::span(tile->polys[i].verts, tile->polys[i].vertCount))
                outline.emplace_back(tile->verts[3 * vertex], tile->verts[3 * vertex + 2]);
        }
    }
    return polygons;
}

} // namespace Engine
