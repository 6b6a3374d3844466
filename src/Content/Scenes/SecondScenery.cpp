/*
 * Dresses the second map with fixed props, then with plants. AddSecondScenery puts it all under
 * one Scenery object, because AddLowPlants goes by its parent's solid props to tell where nothing
 * may grow. So the props must go in before the low plants, under that same parent. The rectangles
 * say which ground gets low plants and which is kept free of wild growth.
 */
#include "Content/Scenes/SecondScenery.h"

#include "Content/Models/Countryside.h"
#include "Content/Models/Desert.h"
#include "Content/Models/Diner.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Roadside.h"
#include "Content/Models/Street.h"
#include "Content/Scenes/Scenery.h"

namespace Content {

using namespace Models;

namespace {

constexpr Setting Desert = Setting::Desert;
// Fills the last field of a Prop in the lists below. The yaw before it must then be written out,
// even when it is 0.
constexpr bool Solid = true;

// The fence steps in here: its corner at (-13.5, -9) leaves this ground outside, though it is
// within the rectangle that SitePlan::Lot gives.
constexpr Rect Camp{-22.5f, -21, 8.5f, 11};
constexpr Rect Ranch{14.5f, 2, 9, 14};
constexpr Rect EastMesas{15, -24, 12, 16};
constexpr Rect WestMesas{-35, 4, 11, 16};
constexpr Rect NorthMesas{-32, 58, 30, 9};
/// Between and around the buildings' plots.
constexpr Rect Yards[] = {{-22.8f, -8.8f, 7, 10.4f}, {-16, -6, 3.4f, 4}, {-23, 2, 3.3f, 6},
                          {-22.8f, 8.3f, 10, 4.5f},  {-23, 13, 2.5f, 8}, {-36.3f, 22, 23.5f, 2.3f},
                          {-36.3f, 35.4f, 10.5f, 7}};
constexpr Rect Verge{-36, 55.8f, 39, 3};
// Its middle line is z = 47.3 + 1.2 = 48.5; the palms, the diner's sign and some of the succulents
// stand on or near it.
constexpr Rect LoopIsland{-28, 47.3f, 30, 2.4f};

std::vector<Prop> StreetFurniture() {
    return {
        {DinerSign(), {0.5f, 48.5f}, 0, Solid},
        {PricePylon(Desert), {3.2f, 57}},
        {MenuBoard(Desert), {-23.5f, 47.8f}, 0, Solid},
        {PalmTree(), {-7, 48.5f}},
        {PalmTree(), {-27.5f, 48.6f}, 120},
        {RoadSign(RoadSignKind::Parking), {-11.2f, 40.6f}},
        {RoadSign(RoadSignKind::NoEntry), {3.6f, -25.8f}},
        // Before and behind the air pump, in the corner behind the tank, in one line with it, so that no nook
        // is left between them to catch whoever walks along.
        {OilDrum(1), {-5.2f, 12.28f}, 0, Solid},
        {OilDrum(0), {-5.2f, 11.04f}, 0, Solid},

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

std::vector<Prop> Gardens() {
    return {
        {RoundBed(Desert, 0), {-15, 11.5f}, 0, Solid},
        {RoundBed(Desert, 1), {-18.4f, 11.5f}, 0, Solid},
        {RoundBed(Desert, 2), {-18, 0.3f}, 0, Solid},
        {RoundBed(Desert, 1), {-27.6f, 40.4f}, 0, Solid},
        {RoundBed(Desert, 0), {-15, -7.2f}, 0, Solid},
        {SteppingStones(Desert), {-15, -4.4f}},
        {Planter(Desert), {-15.2f, 23.8f}, 0, Solid},
        {Planter(Desert), {-19.6f, 23.8f}, 0, Solid},
        {Rock(Desert, 1), {-21.8f, 17}, 80, Solid},
        {Rock(Desert, 2), {-21.6f, 4.5f}, 100, Solid},
        {CattleSkull(), {-33, 41}, 160},
        {Succulent(1), {-11, 48.5f}},
        {Succulent(0), {-17, 48.4f}},
        {Rock(Desert, 0), {-20, 48.5f}},
        {Succulent(2), {-3.5f, 48.4f}},
        {Billboard(Desert), {16.4f, 24}},
        {Billboard(Desert), {16.4f, 46}},
        {Billboard(Desert), {16.4f, -4}},
    };
}

// Large things outside the fence, none of them solid. Each stands inside Camp, Ranch or one of the
// mesa rectangles, so a prop that moves out of its rectangle loses the clearing around it.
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
    AddProps(scenery, Gardens());
    AddPlazaDressing(scenery, plan);
    for (const Rect& yard : Yards)
        AddLowPlants(scenery, yard, Desert);
    for (const Rect& ground : {Camp, Ranch, LoopIsland, WestMesas, Verge})
        AddLowPlants(scenery, ground, Desert);
    // The Yards and LoopIsland lie inside the fence, where AddWilds does not plant, so they need
    // no clearing.
    AddWilds(scenery, plan, {Camp, Ranch, EastMesas, WestMesas, NorthMesas});
}

} // namespace Content
