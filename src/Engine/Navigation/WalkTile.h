#pragma once

#include "Engine/Navigation/Footprint.h"

#include <vector>

namespace Engine {

/// One square of a walk mesh, which is built and replaced on its own.
struct WalkTile {
    static constexpr float CellSize = 0.125f;
    static constexpr int Cells = 48;
    static constexpr float Size = Cells * CellSize;

    int column = 0;
    int row = 0;
    Vec2 corner{0};
    /// Those that reach into the tile, already grown by a walker's radius.
    std::vector<Footprint> obstacles;

    bool IsReachedBy(const Footprint& obstacle) const;
    /// The polygons of the free ground within `area`, as Detour reads them; empty when there is none.
    std::vector<unsigned char> Build(const Rect& area) const;
};

} // namespace Engine
