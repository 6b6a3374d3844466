/*
 * Turns one square of level ground and its obstacles into the bytes of a Detour tile. `Build`
 * marks the free cells of a grid, lets Recast trace them into polygons, and packs these for
 * Detour. The grid is wider than the tile by a border on each side, and the border is cut off
 * again when regions and outlines are made. A failed library call throws, while a tile without
 * ground gives an empty result.
 */
#include "Engine/Navigation/WalkTile.h"

#include "Engine/Core/Errors.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

namespace Engine {
namespace {

/// Cells of the neighbouring tiles that are looked at, so that the edges of two tiles meet.
constexpr int Border = 3;
// 48 cells of the tile and 3 on each side make 54, so cell 3 is the first that belongs to the tile
// itself.
constexpr int Side = WalkTile::Cells + 2 * Border;
constexpr float BorderSize = Border * WalkTile::CellSize;
constexpr float CellHeight = 0.1f;
constexpr int Headroom = 3;
// In cells: a simplified outline may stray about 0.14 units from the true edge of the free cells.
constexpr float OutlineError = 1.1f;

// The deleter is a plain function, so the libraries' own free functions fit, and objects are
// released even when `Require` throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded)
        throw InvalidOperationError("A tile of the walk mesh cannot be built");
}

Vec2 MiddleOfCell(Vec2 corner, int x, int z) {
    return corner + (Vec2(x, z) + 0.5f) * WalkTile::CellSize;
}

// Works on the widened grid, whose corner lies `BorderSize` outside the tile's. A cell counts as
// covered when its middle is inside an obstacle.
auto FindCoveredCells(Vec2 corner, std::span<const Footprint> obstacles) {
    const auto cellAt = [&](Vec2 point) {
        // Clamping keeps the indices within 0 to 53. An obstacle that lies wholly outside is
        // clamped to edge cells, which the distance test then leaves free.
        return glm::ivec2(glm::clamp((point - corner) / WalkTile::CellSize, 0.f, Side - 1.f));
    };
    std::array<std::array<bool, Side>, Side> isCovered{};
    for (const Footprint& obstacle : obstacles) {
        const glm::ivec2 first = cellAt(obstacle.center - obstacle.Reach());
        const glm::ivec2 last = cellAt(obstacle.center + obstacle.Reach());
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x)
                isCovered[z][x] = isCovered[z][x] || obstacle.DistanceTo(MiddleOfCell(corner, x, z)) == 0;
    }
    return isCovered;
}

/// The ground is level, so there is nothing to rasterise: a cell is either free or covered.
Owned<rcCompactHeightfield> FindFreeCells(rcContext& context, const WalkTile& tile, const Rect& area) {
    // The floor starts one cell below zero and each span fills that one cell, so the walkable top
    // lies at height 0.
    const Vec2 corner = tile.corner - BorderSize;
    const Vec3 min = AtHeight(corner, -CellHeight);
    const Vec3 max = AtHeight(corner + Side * WalkTile::CellSize, 1);
    const Owned<rcHeightfield> ground{rcAllocHeightfield(), rcFreeHeightField};
    Require(
        rcCreateHeightfield(&context, *ground, Side, Side, &min.x, &max.x, WalkTile::CellSize, CellHeight));

    const auto isCovered = FindCoveredCells(corner, tile.obstacles);
    for (int z = 0; z < Side; ++z)
        for (int x = 0; x < Side; ++x)
            if (!isCovered[z][x] && area.Contains(MiddleOfCell(corner, x, z)))
                Require(rcAddSpan(&context, *ground, x, z, 0, 1, RC_WALKABLE_AREA, 1));

    Owned<rcCompactHeightfield> cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Require(rcBuildCompactHeightfield(&context, Headroom, 1, *ground, *cells));
    return cells;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& cells) {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    // The monotone way of making regions needs no distance field, so none is built first. The
    // border cells get no region that becomes a polygon.
    Require(rcBuildRegionsMonotone(&context, cells, Border, 0, 0));
    Require(rcBuildContours(&context, cells, OutlineError, 0, *outlines));
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

std::vector<unsigned char> Pack(const WalkTile& tile, rcPolyMesh& polygons) {
    // Detour's default filter passes over polygons without flags, so each needs at least one bit.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    // What stays zero is left out: there is no detail mesh, as flat polygons need none, and no
    // bounding volume tree.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.column;
    params.tileY = tile.row;
    params.walkableClimb = 1;
    params.cs = WalkTile::CellSize;
    params.ch = CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the data, so `dtFree` must release it. The return value is copied before
    // the owner goes.
    const Owned<void> owner{data, dtFree};
    return {data, data + size};
}

} // namespace

// Measures from the tile's middle, on each axis alone. With a middle at 3 the limit is 3 + 0.375,
// so an obstacle at 6.8 with a reach of 0.5 counts (3.3), and one at 7 does not (3.5). The border
// is included because obstacles there shape the shared edge.
bool WalkTile::IsReachedBy(const Footprint& obstacle) const {
    const Vec2 gap = glm::abs(obstacle.center - (corner + Size / 2)) - obstacle.Reach();
    return std::max(gap.x, gap.y) <= Size / 2 + BorderSize;
}

std::vector<unsigned char> WalkTile::Build(const Rect& area) const {
    rcContext context(false);
    const auto cells = FindFreeCells(context, *this, area);
    if (cells->spanCount == 0)
        return {};
    const auto polygons = TracePolygons(context, *cells);
    // Free cells in the border alone leave no polygons, and Detour refuses to pack a tile without
    // any.
    return polygons->npolys > 0 ? Pack(*this, *polygons) : std::vector<unsigned char>{};
}

} // namespace Engine
