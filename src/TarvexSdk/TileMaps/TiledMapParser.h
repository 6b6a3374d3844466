#pragma once

#include "TarvexSdk/TileMaps/TiledMap.h"

#include <nlohmann/json_fwd.hpp>

namespace TarvexSdk::TileMaps {

/// Reads maps in the Tiled editor's JSON format. Whatever cannot be read throws `InvalidOperationError`.
class TiledMapParser {
public:
    using JsonEntries = std::vector<const nlohmann::ordered_json*>;

    static TiledMap Parse(std::string_view text);

    /// By the tile's id within the map.
    static PropertiesByTile GetTileProperties(const nlohmann::ordered_json& map);
    /// `height` is the map's, in pixels.
    static std::vector<TiledMapObject> ParseObjects(const JsonEntries& entries, int height,
                                                    const PropertiesByTile& tileProperties);
    /// A layer whose data is not a list of integers is left out.
    static std::vector<TileLayer> ParseTileLayers(const JsonEntries& entries);
};

} // namespace TarvexSdk::TileMaps
