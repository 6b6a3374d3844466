/*
 * Holds the first map's content as two tables: the levels with their steps, and the structures
 * with their prices and effects. The constructor builds both once, and the progress code then
 * changes the records in place. The tables meet only through string ids, so an id named in a step
 * must be spelled exactly as in the structure table. A level number in a step counts the rows of
 * that structure, starting from 1.
 */
#include "Root/Progress/FirstMap.h"

#include "Root/Progress/MapTables.h"

namespace Root::Progress {
namespace {

using namespace MapTables;

// clang-format off
std::vector<UpgradeLevel> LevelTable() {
    // Levels must stay in ascending order of number and stars, because HighestEarnedLevel keeps
    // the last match and the last entry gives the map's maximum level. The star thresholds follow
    // the purchases at three stars each: level 1 has four Buy entries, which makes the 12 stars of
    // level 2, and the five in level 2 bring the total to 27. All 33 Buy entries give 99, exactly
    // what level 8 asks, so removing one or changing the stars per purchase puts that level out of
    // reach unless the thresholds change too.
    return {
        //    level, stars to open, reward, steps
        Level(1, 0, DefaultReward, {
            {Play("train-moving")},
            {Buy("pump-1"), Open("train-gas")},
            {Buy("gas-tank-1"), Await("train-gas")},
            {Buy("pump-2")},
            {Buy("gas-tank-1", 2), Open("feature-daily-mission")},
        }),
        Level(2, 12, DefaultReward, {
            {Buy("toilet-area")},
            {Buy("toilet-room-1"), Open("feature-flash-boots")},
            {Buy("parking-1")},
            {Play("train-toilet")},
            {Buy("upgrades-room")},
            {Buy("gas-worker-1")},
        }),
        Level(3, 27, DefaultReward, {
            {Buy("toilet-room-2")},
            {Buy("pump-3")},
            {Buy("parking-2")},
            {Buy("toilet-worker-1")},
            {Buy("pump-4")},
        }),
        Level(4, 42, DefaultReward, {
            {Buy("shop-area")},
            {Buy("shop-cashier")},
            {Buy("shop-table-1")},
            {Buy("shop-warehouse")},
            {Play("train-shop")},
            {Buy("shop-table-2")},
            {Buy("shop-cashier", 2)},
        }),
        Level(5, 54, DefaultReward, {
            {Buy("gas-worker-2")},
            {Buy("toilet-area-2")},
            {Buy("toilet-room-3")},
            {Buy("toilet-room-4")},
            {Buy("gas-tank-1", 3)},
            {Buy("shop-worker-1")},
            {Buy("shop-table-3")},
            {Buy("shop-table-4")},
        }),
        Level(6, 66, DefaultReward, {
            {Buy("parking-3")},
            {Buy("pump-5")},
            {Buy("parking-4")},
            {Buy("pump-6")},
            {Buy("gas-worker-3")},
        }),
        Level(7, 80, DefaultReward, {
            {Open("feature-map")},
        }),
        Level(8, 99, DefaultReward, {}),
    };
}

// The rows of a structure are its levels in order: gas-tank-1 costs 50, then 60, then 300, and its
// capacity grows from 30 to 80 to 240, so Buy("gas-tank-1", 3) in the level table means the 300
// row. Values are matched to the fields of PricedRow by position, so a column can't be moved here
// alone. Tutorials and features have no price row, but they need an entry because steps refer to
// them by id as well.
std::vector<ProductionStructure> StructureTable() {
    return {
        Tutorial("train-moving"),
        Tutorial("train-gas"),
        Tutorial("train-toilet"),
        Tutorial("train-shop"),
        Feature("feature-map"),
        Feature("feature-flash-boots"),
        Feature("feature-daily-mission"),

        //                         price  speed money capacity employee icon
        Priced("shop-cashier",    {{ 100,     2,   30,      0,   false,  Icon::Cashier},
                                   {1500,     1,   30,      0,   true,   Icon::Employee}}),
        Priced("parking-1",       {{  20,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("parking-2",       {{ 200,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("parking-3",       {{ 600,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("parking-4",       {{ 800,     0,    0,      0,   false,  Icon::Parking}}),
        Priced("gas-tank-1",      {{  50,     5,    0,     30,   false,  Icon::GasTank},
                                   {  60,     5,    0,     80,   false,  Icon::JustUpdate},
                                   { 300,     7,    0,    240,   false,  Icon::JustUpdate}}),
        Priced("upgrades-room",   {{  30,     0,    0,      0,   false,  Icon::JustUpdate}}),
        Priced("gas-worker-1",    {{ 200,  1.5f,    0,      0,   false,  Icon::Employee},
                                   { 200,     2,    0,      0,   false,  Icon::JustUpdate}}),
        Priced("gas-worker-2",    {{ 500,  1.5f,    0,      0,   false,  Icon::Employee},
                                   { 200,     2,    0,      0,   false,  Icon::JustUpdate}}),
        Priced("gas-worker-3",    {{ 700,  1.5f,    0,      0,   false,  Icon::Employee},
                                   { 200,     2,    0,      0,   false,  Icon::JustUpdate}}),
        Priced("pump-1",          {{  50,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-2",          {{  90,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-3",          {{ 300,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-4",          {{ 500,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-5",          {{ 700,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("pump-6",          {{1000,     1,    0,      0,   false,  Icon::GasPump}}),
        Priced("toilet-area",     {{  90,     0,    0,      0,   false,  Icon::ToiletArea}}),
        Priced("toilet-area-2",   {{ 500,     0,    0,      0,   false,  Icon::Expand}}),
        Priced("toilet-worker-1", {{ 400,  1.5f,    0,      2,   false,  Icon::Employee},
                                   { 600,     2,    0,      2,   false,  Icon::JustUpdate}}),
        Priced("toilet-room-1",   {{  20,     0,    0,      0,   false,  Icon::ToiletRoom}}),
        Priced("toilet-room-2",   {{ 200,     0,    0,      0,   false,  Icon::ToiletRoom}}),
        Priced("toilet-room-3",   {{ 600,     0,    0,      0,   false,  Icon::ToiletRoom}}),
        Priced("toilet-room-4",   {{ 800,     0,    0,      0,   false,  Icon::ToiletRoom}}),
        Priced("shop-area",       {{ 700,     0,    0,      0,   false,  Icon::ShopArea}}),
        Priced("shop-warehouse",  {{ 100,     0,    0,      0,   false,  Icon::Warehouse}}),
        Priced("shop-table-1",    {{ 100,     0,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("shop-table-2",    {{ 400,     0,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("shop-table-3",    {{ 500,     0,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("shop-table-4",    {{ 600,     0,    0,      0,   false,  Icon::ProductsTable}}),
        Priced("shop-worker-1",   {{ 900,  1.5f,    0,      2,   false,  Icon::Employee},
                                   {1000,     2,    0,      3,   false,  Icon::JustUpdate}}),
    };
}
// clang-format on

} // namespace

// The records start without a link to their map; MapsManager::Init sets it, and
// LevelsManager::Init then numbers the steps and stores the address of each level in them. After
// that, nothing may be added to, removed from or reordered in these vectors, or those addresses
// would point to the wrong record or to freed memory.
FirstMap::FirstMap() : _levels(LevelTable()), _structures(StructureTable()) {}

} // namespace Root::Progress
