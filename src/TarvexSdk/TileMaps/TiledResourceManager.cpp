/*
 * Loads tile sets from resources and reads the string properties of their tiles.
 * `GetTileSetPropertiesByTile` turns a source path into a key and fills the shared cache on a
 * miss. `ReadTileSet` does the reading, for a cached file as well as for a set embedded in a map.
 */
#include "TarvexSdk/TileMaps/TiledResourceManager.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/Strings.h"
#include "TarvexSdk/Prelude.h"
#include "TarvexSdk/TileMaps/TiledJson.h"

namespace TarvexSdk::TileMaps {
namespace {

using namespace TiledJson;

struct State {
    std::map<std::string, TileSet> TileSets;
};

// Takes out each occurrence in one pass from the left, without searching the joined result again.
// The piece must not be empty, or the loop would not advance.
std::string Without(std::string_view text, std::string_view piece) {
    std::string rest;
    for (std::size_t at; (at = text.find(piece)) != text.npos; text.remove_prefix(at + piece.size()))
        rest += text.substr(0, at);
    return rest.append(text);
}

std::string ReadResource(const std::string& key) {
    // Taking "../" out of "....//" leaves another.
    const bool leadsOut = Contains(Split(key, '/'), "..");
    const auto text = leadsOut ? std::nullopt : Resources::Read("TiledMap/" + key + ".json");
    if (!text)
        throw InvalidOperationError("Can't load tileSet <TiledMap/" + key + ">");
    return *text;
}

Properties ReadProperties(const Json& tile) {
    Properties properties;
    for (const Json& property : Entries(tile, "properties")) {
        const std::string type = Text(property, "type").value_or("");
        // A property that names no type is ignored with a warning too.
        if (type == "string")
            properties[RequiredText(property, "name")] = Text(property, "value").value_or("");
        else
            Log::Warning(
                "TiledMap",
                fmt::format(
                    "Property <{}> has type <{}>, now only support <string>, property will be ignored",
                    Text(property, "name").value_or(""), type));
    }
    return properties;
}

} // namespace

const TileSet& TiledResourceManager::GetTileSetPropertiesByTile(std::string_view name) {
    // "../sets/ground.json" becomes "sets/ground".
    const std::string key = Without(Without(name, ".json"), "../");
    auto& cache = Slot<State>().TileSets;
    // Parsing comes before the insertion, so a failure caches nothing and the next call tries
    // again. Entries of a `std::map` do not move, so the returned reference survives later
    // insertions.
    if (!cache.contains(key))
        cache.emplace(key, ParseTileSet(ReadResource(key)));
    return cache.at(key);
}

TileSet TiledResourceManager::ParseTileSet(std::string_view text) {
    return ReadTileSet(ParseObject(text));
}

TileSet TiledResourceManager::ReadTileSet(const Json& tileSet) {
    TileSet set;
    // A tile without an id is stored under 0, and a repeated id replaces the earlier entry.
    for (const Json& tile : Entries(tileSet, "tiles"))
        set.CustomPropertiesByTile[Integer(tile, "id", INT64_MIN, INT64_MAX)] =
            std::make_shared<const Properties>(ReadProperties(tile));
    return set;
}

} // namespace TarvexSdk::TileMaps
