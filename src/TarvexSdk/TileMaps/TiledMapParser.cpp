/*
 * Turns a map file into a `TiledMap`. `Parse` builds the JSON tree, gathers tile properties from
 * the tile sets, collects pointers to the object and layer entries, then converts them. The
 * pointers lead into the tree, so it must stay alive and unchanged until the conversion ends. The
 * file counts y down from the top and the result counts it up from the bottom, so objects and tile
 * rows are both flipped.
 */
#include "TarvexSdk/TileMaps/TiledMapParser.h"

#include "Engine/Core/Strings.h"
#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/TileMaps/TiledJson.h"
#include "TarvexSdk/TileMaps/TiledResourceManager.h"

namespace TarvexSdk::TileMaps {
namespace {

using namespace TiledJson;
using JsonEntries = TiledMapParser::JsonEntries;

/// Of a map or a layer in tiles, and of a tile in pixels.
constexpr int MaxSide = 1 << 20;
/// The bits above say how the tile is flipped.
constexpr std::int64_t TileIdBits = 0x0FFFFFFF;

int Side(const Json& object, const char* key) {
    return int(Integer(object, key, 0, MaxSide));
}

// `Side` would read an absent size as 0, so both keys are required first. The product is formed in
// 64 bits and tested before it is narrowed: 65536 tiles of 32768 pixels make 2147483648, one too
// many for an int, and throw.
int Pixels(const Json& map, const char* tilesKey, const char* tileSizeKey) {
    RequiredText(map, tilesKey);
    RequiredText(map, tileSizeKey);
    const std::int64_t pixels = std::int64_t(Side(map, tilesKey)) * Side(map, tileSizeKey);
    if (pixels > INT32_MAX)
        throw InvalidOperationError(fmt::format("A map's {} of {} pixels is too large", tilesKey, pixels));
    return int(pixels);
}

/// The shapes that a tile set gives its tiles to collide with are objects too, but they belong to the tiles.
void CollectObjects(const Json& value, JsonEntries& found) {
    if (!value.is_structured())
        return;
    // `key()` throws for an array's iterator, so `is_object()` must be tested first. The search
    // goes down through every other member, which finds the objects of layers inside groups.
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.is_object() && member.key() == "tilesets")
            continue;
        if (value.is_object() && member.key() == "objects" && member->is_array())
            for (const Json& entry : *member)
                found.push_back(&entry);
        CollectObjects(*member, found);
    }
}

// Looks at the direct entries of `layers`; a tile layer inside a group is not included.
JsonEntries TopTileLayers(const Json& map) {
    JsonEntries layers;
    for (const Json& layer : Entries(map, "layers"))
        if (Text(layer, "type") == "tilelayer")
            layers.push_back(&layer);
    return layers;
}

std::optional<std::vector<int>> ReadTileIds(const Json& data) {
    if (!data.is_array())
        return std::nullopt;
    std::vector<int> ids;
    for (const Json& value : data) {
        const auto id = AsInteger(value, INT32_MIN, UINT32_MAX);
        if (!id)
            return std::nullopt;
        // 2147483653 is 0x80000005 and becomes tile 5. A negative id is kept unmasked, as the mask
        // would turn -1 into 268435455.
        ids.push_back(int(*id < 0 ? *id : *id & TileIdBits));
    }
    return ids;
}

/// The file has the rows from the top.
void FillColumns(TileLayer& layer, const std::vector<int>& ids) {
    const std::size_t width = layer.Width;
    const std::size_t height = layer.Height;
    // Checked before the columns are allocated, so a huge declared size with little data throws
    // without claiming the memory. Surplus ids are ignored.
    if (ids.size() < width * height)
        throw InvalidOperationError(
            fmt::format("A layer of {} by {} tiles has data for only {}", width, height, ids.size()));
    if (width * height > 0)
        layer.Data.assign(width, std::vector<int>(height));
    // With width 3 and height 2, index 4 is the middle tile of the lower row and lands in [1][0].
    // Without an area the loop does not run, so nothing is divided by 0.
    for (std::size_t i = 0; i < width * height; ++i)
        layer.Data[i % width][height - 1 - i / width] = ids[i];
}

} // namespace

TiledMap TiledMapParser::Parse(std::string_view text) {
    const Json json = ParseObject(text);
    const PropertiesByTile tileProperties = GetTileProperties(json);
    JsonEntries objects;
    CollectObjects(json, objects);
    // The flag is compared as text, so `true`, "true" and "True" are all refused.
    if (ToLower(Text(json, "infinite").value_or("")) == "true")
        throw InvalidOperationError("TiledMapParser now doesn't support infinity map");

    const int height = Pixels(json, "height", "tileheight");
    return {height, Pixels(json, "width", "tilewidth"), ParseObjects(objects, height, tileProperties),
            ParseTileLayers(TopTileLayers(json))};
}

PropertiesByTile TiledMapParser::GetTileProperties(const Json& map) {
    PropertiesByTile all;
    for (const Json& entry : Entries(map, "tilesets")) {
        const std::int64_t first = Integer(entry, "firstgid", INT64_MIN, INT64_MAX);
        const auto source = Text(entry, "source");
        const TileSet set = source ? TiledResourceManager::GetTileSetPropertiesByTile(*source)
                                   : TiledResourceManager::ReadTileSet(entry);
        for (const auto& [localId, properties] : set.CustomPropertiesByTile) {
            std::int64_t id = 0;
            // A set that starts at 101 gives its tile 4 the map id 105. When two sets yield the
            // same id, the later one wins.
            if (__builtin_add_overflow(first, localId, &id))
                throw InvalidOperationError(fmt::format("The tile id {} + {} is too large", first, localId));
            all[id] = properties;
        }
    }
    return all;
}

std::vector<TiledMapObject> TiledMapParser::ParseObjects(const JsonEntries& entries, int height,
                                                         const PropertiesByTile& tileProperties) {
    std::vector<TiledMapObject> objects;
    for (const Json* entry : entries) {
        // An absent `gid` reads as 0. The flip bits are masked off so that a flipped tile still
        // finds its properties.
        const auto tile = tileProperties.find(Integer(*entry, "gid", 0, UINT32_MAX) & TileIdBits);
        Properties properties = tile == tileProperties.end() ? Properties() : *tile->second;
        for (const Json& property : Entries(*entry, "properties"))
            properties[RequiredText(property, "name")] = Text(property, "value").value_or("");
        // The file's angles are clockwise, hence the minus. On a map 320 pixels high, a y of 32
        // becomes 288.
        objects.push_back({-Number(*entry, "rotation"), Number(*entry, "x"),
                           float(height) - Number(*entry, "y"), std::move(properties)});
    }
    return objects;
}

std::vector<TileLayer> TiledMapParser::ParseTileLayers(const JsonEntries& entries) {
    std::vector<TileLayer> layers;
    for (const Json* entry : entries) {
        TileLayer layer{.Height = Side(*entry, "height"), .Width = Side(*entry, "width")};
        if (const auto ids = ReadTileIds(Field(*entry, "data"))) {
            FillColumns(layer, *ids);
            layers.push_back(std::move(layer));
        }
    }
    return layers;
}

} // namespace TarvexSdk::TileMaps
