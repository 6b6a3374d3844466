#pragma once

#include "TarvexSdk/TileMaps/TiledMap.h"

#include <nlohmann/json_fwd.hpp>

namespace TarvexSdk::TileMaps {

/// Reads tile sets. One that is missing or malformed throws `InvalidOperationError`.
class TiledResourceManager {
public:
    /// The set that a map refers to by that name, from the resource folder "TiledMap/" and never from outside
    /// it. Each is read once.
    static const TileSet& GetTileSetPropertiesByTile(std::string_view name);

    /// Keeps the properties of type string, and warns of the others.
    static TileSet ParseTileSet(std::string_view text);
    /// The same for a set that is embedded in a map.
    static TileSet ReadTileSet(const nlohmann::ordered_json& tileSet);
};

} // namespace TarvexSdk::TileMaps
