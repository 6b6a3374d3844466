/*
 * Parses maps in the Tiled editor's JSON format and checks the heights, widths, objects and tile
 * layers that come out. Tile sets are either embedded in the map or loaded by TiledResourceManager
 * from resources under TiledMap/, so a test has to put those resources in place before it parses.
 * The parser turns the editor's downward y axis into an upward one and merges the properties of a
 * tile into the objects that show it. Small maps are assembled by MapWith() and MapWithLayer(),
 * while two long constants have the full form that the editor saves.
 */
#include "Engine/Core/Resources.h"
#include "Support/EngineTest.h"
#include "TarvexSdk/TileMaps/TiledMapParser.h"
#include "TarvexSdk/TileMaps/TiledResourceManager.h"

namespace TarvexSdk::TileMaps {
namespace {

using namespace testing;
using TileMapTest = EngineTest;

/// A tile set of its own file, as the editor saves it. Its tile 1 has a shape to collide with.
constexpr const char* VergeTileSet = R"({ "columns":4,
 "image":"verge.png",
 "imageheight":32,
 "imagewidth":128,
 "margin":0,
 "name":"verge",
 "spacing":0,
 "tilecount":4,
 "tiledversion":"1.8.2",
 "tileheight":32,
 "tiles":[
        {
         "id":1,
         "objectgroup":
            {
             "draworder":"index",
             "id":2,
             "name":"",
             "objects":[
                    {
                     "height":12,
                     "id":1,
                     "name":"",
                     "rotation":0,
                     "type":"",
                     "visible":true,
                     "width":30,
                     "x":1,
                     "y":20
                    }],
             "opacity":1,
             "type":"objectgroup",
             "visible":true,
             "x":0,
             "y":0
            },
         "properties":[
                {
                 "name":"kind",
                 "type":"string",
                 "value":"hedge"
                }]
        }],
 "tilewidth":32,
 "type":"tileset",
 "version":"1.8"
})";

/// A map as the editor saves it, with a tile set of its own whose sign has shapes to collide with, and the
/// verge's tile set from its file.
constexpr const char* RoadsideMap = R"({ "compressionlevel":-1,
 "height":2,
 "infinite":false,
 "layers":[
        {
         "data":[1, 2, 6, 0, 5, 7],
         "height":2,
         "id":1,
         "name":"Ground",
         "opacity":1,
         "type":"tilelayer",
         "visible":true,
         "width":3,
         "x":0,
         "y":0
        },
        {
         "draworder":"topdown",
         "id":2,
         "name":"Props",
         "objects":[
                {
                 "gid":1,
                 "height":32,
                 "id":1,
                 "name":"Stop",
                 "rotation":0,
                 "type":"",
                 "visible":true,
                 "width":32,
                 "x":32,
                 "y":64
                },
                {
                 "gid":2147483654,
                 "height":32,
                 "id":2,
                 "name":"",
                 "properties":[
                        {
                         "name":"kind",
                         "type":"string",
                         "value":"fence"
                        }],
                 "rotation":45,
                 "type":"",
                 "visible":true,
                 "width":32,
                 "x":64,
                 "y":32
                }],
         "opacity":1,
         "type":"objectgroup",
         "visible":true,
         "x":0,
         "y":0
        },
        {
         "id":4,
         "layers":[
                {
                 "draworder":"topdown",
                 "id":3,
                 "name":"Spawns",
                 "objects":[
                        {
                         "height":0,
                         "id":3,
                         "name":"Car",
                         "point":true,
                         "rotation":0,
                         "type":"",
                         "visible":true,
                         "width":0,
                         "x":8,
                         "y":16
                        }],
                 "opacity":1,
                 "type":"objectgroup",
                 "visible":true,
                 "x":0,
                 "y":0
                }],
         "name":"Lot",
         "opacity":1,
         "type":"group",
         "visible":true,
         "x":0,
         "y":0
        }],
 "nextlayerid":5,
 "nextobjectid":4,
 "orientation":"orthogonal",
 "renderorder":"right-down",
 "tiledversion":"1.8.2",
 "tileheight":32,
 "tilesets":[
        {
         "columns":4,
         "firstgid":1,
         "image":"signs.png",
         "imageheight":32,
         "imagewidth":128,
         "margin":0,
         "name":"signs",
         "spacing":0,
         "tilecount":4,
         "tileheight":32,
         "tiles":[
                {
                 "id":0,
                 "objectgroup":
                    {
                     "draworder":"index",
                     "id":2,
                     "name":"",
                     "objects":[
                            {
                             "height":28,
                             "id":1,
                             "name":"",
                             "rotation":0,
                             "type":"",
                             "visible":true,
                             "width":4,
                             "x":14,
                             "y":4
                            },
                            {
                             "ellipse":true,
                             "height":12,
                             "id":2,
                             "name":"",
                             "rotation":0,
                             "type":"",
                             "visible":true,
                             "width":12,
                             "x":10,
                             "y":0
                            }],
                     "opacity":1,
                     "type":"objectgroup",
                     "visible":true,
                     "x":0,
                     "y":0
                    },
                 "properties":[
                        {
                         "name":"kind",
                         "type":"string",
                         "value":"stop"
                        }]
                }],
         "tilewidth":32
        },
        {
         "firstgid":5,
         "source":"verge.json"
        }],
 "tilewidth":32,
 "type":"map",
 "version":"1.8",
 "width":3
})";

// Gives a map of 2 by 10 tiles, each 16 wide and 32 high, hence 32 wide and 320 high. The height
// is a string on purpose: numbers in quotes have to be read too. The text passed in follows a
// comma, so it must hold at least one member or the JSON is broken.
std::string MapWith(const std::string& members) {
    return R"({"width": 2, "height": "10", "tilewidth": 16, "tileheight": 32, )" + members + "}";
}

std::string MapWithLayer(const std::string& members) {
    return MapWith(R"("layers": [{"type": "tilelayer", )" + members + "}]");
}

TEST_F(TileMapTest, ObjectsAtAnyDepthTakeThePropertiesOfTheirTiles) {
    Resources::Replace("TiledMap/sets/forest.json", R"({"tiles": [{"id": 4, "properties": [
        {"name": "kind", "type": "string", "value": "oak"}, {"name": "age", "type": "string", "value": "old"},
        {"name": "rings", "type": "int", "value": 80}]}]})");
    // The first gid is 2^31 + 5: its top bit is Tiled's horizontal flip flag, which has to be
    // masked off before the lookup. Gid 5 minus firstgid 1 is tile 4 of the forest, and gid 9 is
    // tile 0 of the second set, whose tile leaves out its id. The leading "../" of the source is
    // dropped, so the set comes from TiledMap/sets/forest.json.
    const TiledMap map = TiledMapParser::Parse(MapWith(R"("tilesets": [
        {"firstgid": 1, "source": "../sets/forest.json"},
        {"firstgid": 9, "tiles": [{"properties": [{"name": "kind", "type": "string", "value": "rock"}]}]}],
      "layers": [
        {"type": "group", "layers": [{"objects": [{"gid": 2147483653, "x": 1.5, "y": 0, "rotation": 90,
                                                   "properties": [{"name": "age", "value": 3}]}]}]},
        {"objects": [{"gid": 5, "y": 20}, {"gid": 9}, {}]}])"));
    EXPECT_THAT(map, FieldsAre(320, 32, _, IsEmpty()));
    // Each entry is rotation, x, y and properties. Rotation changes sign and y is taken from the
    // map's height: 320 - 20 = 300. An object's own property wins over its tile's, so age is 3 in
    // the first entry and old in the second. The object inside the group comes first because the
    // order of the file is kept, and one without a gid has no properties.
    EXPECT_THAT(map.Objects, ElementsAre(FieldsAre(-90, 1.5, 320, Properties{{"age", "3"}, {"kind", "oak"}}),
                                         FieldsAre(0, 0, 300, Properties{{"age", "old"}, {"kind", "oak"}}),
                                         FieldsAre(0, 0, 320, Properties{{"kind", "rock"}}),
                                         FieldsAre(0, 0, 320, IsEmpty())));
    // Properties of type int are left out of a tile's set and merely logged, which is why rings
    // appears in none of the objects above.
    EXPECT_TRUE(log.Has("Property <rings> has type <int>"));

    // With the resource gone, an answer can only come from what the parse left in the manager's
    // cache. The key is the path without "../" and ".json".
    Resources::Replace("TiledMap/sets/forest.json", std::nullopt);
    EXPECT_THAT(TiledResourceManager::GetTileSetPropertiesByTile("sets/forest").CustomPropertiesByTile,
                SizeIs(1));
}

TEST_F(TileMapTest, AMapFromTheEditorHasItsOwnObjectsAndNotTheShapesOfItsTiles) {
    // The map names this set by source, so it must exist before the parse.
    Resources::Replace("TiledMap/verge.json", VergeTileSet);
    const TiledMap map = TiledMapParser::Parse(RoadsideMap);
    // Two rows of 32 make the height 64, three columns of 32 the width 96. A layer lists its
    // height before its width as well.
    EXPECT_THAT(map, FieldsAre(64, 96, _, ElementsAre(FieldsAre(2, 3, _))));
    // Data is indexed by column, then by row from the bottom. The file has the rows 1 2 6 and 0 5
    // 7 from the top, so column 0 is {0, 1} and column 2 is {7, 6}.
    EXPECT_EQ(map.TileLayers[0].Data, (std::vector<std::vector<int>>{{0, 1}, {5, 2}, {7, 6}}));
    // The collision shapes of tiles also sit in "objects" arrays, two in the embedded set and one
    // in the verge's. A search that went into the tile sets would add them to these three. The
    // second object shows tile 1 of the verge, whose kind is hedge, but its own fence wins. The
    // last lies in a group and has y 64 - 16 = 48.
    EXPECT_THAT(map.Objects, ElementsAre(FieldsAre(0, 32, 0, Properties{{"kind", "stop"}}),
                                         FieldsAre(-45, 64, 32, Properties{{"kind", "fence"}}),
                                         FieldsAre(0, 8, 48, IsEmpty())));
}

TEST_F(TileMapTest, TopLayersWithDataAreReadFromTheBottomUp) {
    // Four of the five layers are passed over without an error: one has no data, one has a string
    // for data, one holds a fraction and one is inside a group. In the last, 3221225477 is 2^31 +
    // 2^30 + 5, two flip flags on tile 5, and comes out as 5.
    const TiledMap map = TiledMapParser::Parse(MapWith(R"("layers": [
        {"type": "tilelayer", "width": 1, "height": 1},
        {"type": "tilelayer", "width": 1, "height": 1, "data": "AQAAAA=="},
        {"type": "tilelayer", "width": 1, "height": 1, "data": [1.5]},
        {"type": "group", "layers": [{"type": "tilelayer", "width": 1, "height": 1, "data": [1]}]},
        {"type": "tilelayer", "width": 3, "height": 2, "data": [1, 2, 3, 4, 3221225477, 6]}])"));
    EXPECT_THAT(map.TileLayers,
                ElementsAre(FieldsAre(2, 3, std::vector<std::vector<int>>{{4, 1}, {5, 2}, {6, 3}})));
}

TEST_F(TileMapTest, WhatCannotBeReadGivesAClearError) {
    // Several cases guard the arithmetic. A height of 1000000 tiles of 1000000 is 10^12, beyond a
    // 32-bit int. A layer's cell count is compared with its data, so a huge empty one fails with
    // "only 0". The sides -1 and -1 multiply to 1 and would match the single value, so signs must
    // be checked before the product. The firstgid is the largest signed 64-bit value, to which
    // tile id 1 cannot be added. The 100,000 open brackets must end in an error about nesting and
    // not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "not a JSON object"},
        {"{}", "<height> is not given"},
        {MapWith(R"("infinite": true)"), "doesn't support infinity map"},
        {R"({"height": 1000000, "tileheight": 1000000})", "too large"},
        {MapWithLayer(R"("width": 2, "height": 2, "data": [1, 2, 3])"), "only 3"},
        {MapWithLayer(R"("width": 1000000, "height": 1000000, "data": [])"), "only 0"},
        {MapWithLayer(R"("width": -1, "height": -1, "data": [1])"), "<height> is not an integer"},
        {MapWithLayer(R"("width": 2000000000, "data": [])"), "<width> is not an integer"},
        {MapWith(R"("objects": [{"x": "nan"}])"), "<x> is not a number"},
        {MapWith(R"("a": )" + std::string(100'000, '[') + std::string(100'000, ']')), "nested"},
        {MapWith(R"("tilesets": [{"firstgid": 9223372036854775807, "tiles": [{"id": 1}]}])"), "too large"},
        {MapWith(R"("tilesets": [{"source": "../gone.json"}])"), "Can't load tileSet <TiledMap/gone>"},
        {MapWith(R"("tilesets": [{"source": "....//Secret"}])"), "Can't load tileSet <TiledMap/../Secret>"},
    };
    // Cutting "../" out of "....//Secret" leaves "../Secret". The resource exists under exactly
    // that name, so the expected error shows that the path itself is refused and not that the
    // lookup came up empty.
    Resources::Replace("TiledMap/../Secret.json", "{}");
    // Whatever the cause, JSON errors included, the caller gets an InvalidOperationError, so one
    // catch is enough. The failure message shows just the first 160 characters because one case is
    // over 200,000 long.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { TiledMapParser::Parse(bad.first); },
                    ThrowsMessage<InvalidOperationError>(HasSubstr(bad.second)))
            << bad.first.substr(0, 160);
}

} // namespace
} // namespace TarvexSdk::TileMaps
