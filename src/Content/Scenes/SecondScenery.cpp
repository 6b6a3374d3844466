#include "Content/Scenes/SecondScenery.h"

#include "Content/Models/Desert.h"
#include "Content/Models/Diner.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Street.h"
#include "Content/Scenes/Scenery.h"

namespace Content {

using namespace Models;

namespace {

constexpr Setting Desert = Setting::Desert;
constexpr bool Solid = true;

constexpr Rect Camp{-22.5f, -21, 8.5f, 11};
constexpr Rect Ranch{14.5f, 2, 9, 14};
constexpr Rect EastMesas{15, -24, 12, 16};
constexpr Rect WestMesas{-35, 4, 11, 16};
constexpr Rect NorthMesas{-32, 58, 30, 9};
constexpr Rect Yard{-22.8f, -8.8f, 6, 10};
constexpr Rect LoopIsland{-28, 47.3f, 30, 2.4f};

std::vector<Prop> StreetFurniture() {
    return {
        {DinerSign(), {0.5f, 48.5f}, 0, Solid},
        {PricePylon(Desert), {3.2f, 57}},
        {MenuBoard(Desert), {-23.5f, 47.8f}, 0, Solid},
        {PalmTree(), {-7, 48.5f}},
        {PalmTree(), {-14, 48.7f}, 120},
        {RoadSign(RoadSignKind::Parking), {-10.4f, 19}},
        {RoadSign(RoadSignKind::NoEntry), {3.6f, -25.8f}},
        {OilDrum(1), {-4.9f, 3.6f}, 0, Solid},
        {OilDrum(0), {-4.2f, 2.8f}, 0, Solid},
        {TrafficCone(), {4.5f, 8.6f}},
        {Hydrant(), {-10.4f, 2.5f}, 0, Solid},
        {Bench(), {-12.2f, -12}, -90, Solid},
        {Planter(Desert), {-12.2f, -15}, 90, Solid},
        {PicnicTable(Desert), {-19.6f, -5}, 0, Solid},
        {Cactus(1), {-21.6f, 11}, 0, Solid},
        {Succulent(0), {-21.4f, -0.5f}, 0, Solid},
        {Cactus(2), {-31, 39.5f}, 0, Solid},
        {Succulent(2), {-34, 38}, 0, Solid},
    };
}

std::vector<Prop> Outback() {
    return {
        {Caravan(), {-18, -13}},     {CattleSkull(), {-16, -17.5f}, 200},
        {WaterTower(), {16.5f, 12}}, {WindPump(), {16, 5}},
        {Mesa(0), {19.5f, -13}},     {Mesa(1), {21, -20}, 70},
        {Mesa(2), {-29, 14}, 30},    {Mesa(0), {-30, 7}, 160},
        {Mesa(1), {-25, 62}},        {Mesa(2), {-16, 63.5f}, 200},
        {Mesa(0), {-6, 62}, 100},
    };
}

} // namespace

void AddSecondScenery(SceneObject& root, const SitePlan& plan) {
    SceneObject& scenery = root.AddChild("Scenery");
    AddProps(scenery, StreetFurniture());
    AddProps(scenery, Outback());
    for (const Rect& ground : {Camp, Ranch, Yard, LoopIsland})
        AddLowPlants(scenery, ground, Desert);
    AddWilds(scenery, plan, {Camp, Ranch, EastMesas, WestMesas, NorthMesas});
}

} // namespace Content
