/*
 * Holds the second map's progression as data: one table puts the purchases in order, the other
 * gives their prices and properties. The tables meet through id strings and level numbers, so a
 * structure has to be renamed or removed in both, and a misspelt id still compiles. Each id and
 * level that a step names has a row in the structure table. The constructor builds both tables for
 * its map object, and the accessors in the header hand them out by reference.
 */
#include "Root/Progress/SecondMap.h"

#include "Root/Progress/MapTables.h"

namespace Root::Progress {
namespace {

using namespace MapTables;

// clang-format off
std::vector<UpgradeLevel> LevelTable() {
    // A step's place in its level counts from 1: in level 5, gas-worker-2 is step 9. The first
    // step of level 1 links four structures at once, while the other steps link one each. The
    // stars to open rise from level to level, from 0 to 120. A structure's higher levels come in
    // later map levels than its first: gas-tank-1 is bought in level 1 and raised in levels 3 and
    // 6. Level 9 has no steps, so its CurrentLinks is an empty span and its HasLink is false
    // whatever is asked.
    return {
        //    level, stars to open, reward, steps
        Level(1, 0, DefaultReward, {
            {Open("feature-daily-mission"), Open("feature-flash-boots"), Open("feature-map"), Buy("pump-1")},
            {Buy("gas-tank-1")},
            {Buy("pump-2")},
        }),
        Level(2, 9, 50, {
            {Buy("cafe-area")},
            {Buy("cafe-cashier")},
            {Buy("parking-1")},
            {Buy("grill-1")},
            {Buy("cafe-table-1")},
        }),
        Level(3, 24, 100, {
            {Buy("gas-worker-1")},
            {Buy("gas-tank-1", 2)},
            {Buy("upgrades-room")},
            {Buy("cafe-table-2")},
            {Buy("cafe-cashier", 2)},
        }),
        Level(4, 36, 100, {
            {Buy("parking-2")},
            {Buy("cafe-worker-1")},
            {Buy("boxing-table")},
            {Buy("delivery-table")},
            {Buy("grill-2")},
            {Buy("cafe-table-3")},
        }),
        Level(5, 51, 150, {
            {Buy("pump-3")},
            {Buy("grill-1", 2)},
            {Buy("boxing-table", 2)},
            {Buy("delivery-table", 2)},
            {Buy("cafe-worker-2")},
            {Buy("cafe-table-4")},
            {Buy("grill-2", 2)},
            {Buy("pump-4")},
            {Buy("gas-worker-2")},
        }),
        Level(6, 70, 300, {
            {Buy("toilet-area")},
            {Buy("toilet-room-1")},
            {Buy("parking-3")},
            {Buy("gas-tank-1", 3)},
        }),
        Level(7, 82, 400, {
            {Buy("parking-4")},
            {Buy("toilet-room-2")},
            {Buy("cafe-worker-3")},
        }),
        Level(8, 100, 500, {
            {Buy("cafe-area-2")},
            {Buy("cafe-table-5")},
            {Buy("cafe-table-6")},
            {Buy("cafe-table-7")},
            {Buy("cafe-table-8")},
        }),
        Level(9, 120, 10, {}),
    };
}

// The rows of one structure are its levels in order, and the first row is the purchase itself. The
// step that buys level 3 of gas-tank-1 therefore means the third row, with price 400, speed 7 and
// capacity 240. A step for a further level needs a further row here, and a row put in the middle
// renumbers those after it. The features carry no prices, as the steps open them instead of
// selling them.
std::vector<ProductionStructure> StructureTable() {
    // Prices add up by the steps that name them. The five purchases of level 2 cost 200 + 20 + 20
    // + 20 + 20 = 280, and the five of level 8 cost 2000 + 2100 + 2200 + 2300 + 3000 = 11600. To
    // judge a changed price, look up its step in LevelTable and sum that level again.
    return {
        Feature("feature-flash-boots"),
        Feature("feature-daily-mission"),
        Feature("feature-map"),

        //                         price  speed money capacity employee icon
        Priced("cafe-cashier",    {{  20,     1,    8,      0,   false,  Icon::Cashier},
                                   { 300,  1.7f,    8,      0,   true,   Icon::Employee}}),
        Priced("grill-1",         {{  20,     3,    0,      4,   false,  Icon::Grill},
                                   { 200,     2,    0,      8,   false,  Icon::JustUpdate}}),
        Priced("grill-2",         {{ 200,     3,    0,      4,   false,  Icon::Grill},
                                   { 500,     2,    0,      8,   false,  Icon::JustUpdate}}),
        Priced("boxing-table",    {{ 120,  1.2f,    0,      8,   false,  Icon::BoxingTable},
                                   { 500,     1,    0,     10,   true,   Icon::JustUpdate}}),
        Priced("delivery-table",  {{ 120,  1.2f,   40,      8,   false,  Icon::DeliveryTable},
                                   { 500,     1,   40,     10,   true,   Icon::JustUpdate}}),
        Priced("parking-1",       {{  20,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("parking-2",       {{ 330,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("parking-3",       {{ 600,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("parking-4",       {{1400,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("gas-tank-1",      {{  50,     5,    0,     30,   false,  Icon::GasTank},
                                   { 150,     5,    0,     80,   false,  Icon::JustUpdate},
                                   { 400,     7,    0,    240,   false,  Icon::JustUpdate}}),
        Priced("upgrades-room",   {{  60,     0,    0,      0,   false,  Icon::JustUpdate}}),
        Priced("gas-worker-1",    {{ 210,  1.5f,    0,      0,   false,  Icon::Employee},
                                   { 200,     2,    0,      0,   false,  Icon::JustUpdate}}),
        Priced("gas-worker-2",    {{ 600,  1.5f,    0,      0,   false,  Icon::Employee}}),
        Priced("pump-1",          {{  50,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-2",          {{  90,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-3",          {{ 400,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-4",          {{ 300,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("toilet-area",     {{1000,     0,    0,      0,   false,  Icon::ToiletArea}}),
        Priced("toilet-room-1",   {{ 200,     0,    0,      0,   false,  Icon::ToiletRoom}}),
        Priced("toilet-room-2",   {{1500,     0,    0,      0,   false,  Icon::ToiletRoom}}),
        Priced("cafe-area",       {{ 200,     0,    0,      0,   false,  Icon::ShopArea}}),
        Priced("cafe-area-2",     {{2000,     0,    0,      0,   false,  Icon::Expand}}),
        Priced("cafe-table-1",    {{  20,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-2",    {{ 240,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-3",    {{ 200,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-4",    {{ 500,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-5",    {{2100,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-6",    {{2200,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-7",    {{2300,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-table-8",    {{3000,     3,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("cafe-worker-1",   {{ 400,  1.5f,    0,      2,   false,  Icon::Employee},
                                   {1000,     2,    0,      3,   false,  Icon::JustUpdate}}),
        Priced("cafe-worker-2",   {{1200,  1.5f,    0,      2,   false,  Icon::Employee}}),
        Priced("cafe-worker-3",   {{1600,  1.5f,    0,      2,   false,  Icon::Employee}}),
    };
}
// clang-format on

} // namespace

// Each SecondMap gets tables of its own, since callers can write through the references that
// Levels() and Structures() return. Progress such as CurrentStep lies in these same objects, so
// map objects that shared the tables would share their progress too.
SecondMap::SecondMap() : _levels(LevelTable()), _structures(StructureTable()) {}

} // namespace Root::Progress
