#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TarvexSdk::TileMaps {

using Properties = std::map<std::string, std::string>;
/// The properties themselves are shared with the cache of tile sets.
using PropertiesByTile = std::map<std::int64_t, std::shared_ptr<const Properties>>;

struct TiledMapObject {
    /// Degrees, anticlockwise.
    float RotationZ = 0;
    /// Pixels from the map's bottom left.
    float X = 0;
    float Y = 0;
    /// Those of its tile, overridden by its own.
    Properties CustomProperties;
};

struct TileLayer {
    /// In tiles.
    int Height = 0;
    int Width = 0;
    /// Tile ids without their flip bits, as [x][y] from the bottom left. Empty for a layer without an area.
    std::vector<std::vector<int>> Data;
};

struct TileSet {
    /// By the tile's id within the set.
    PropertiesByTile CustomPropertiesByTile;
};

struct TiledMap {
    /// In pixels.
    int Height = 0;
    int Width = 0;
    std::vector<TiledMapObject> Objects;
    std::vector<TileLayer> TileLayers;
};

} // namespace TarvexSdk::TileMaps
