#include "Content/Scenes/DesignScenery.h"

#include "Content/Models/Countryside.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Roadside.h"
#include "Content/Models/Street.h"
#include "Content/Scenes/Scenery.h"
#include "Content/Templates/Effects.h"
#include "Engine/Navigation/Footprint.h"

namespace Content {

using namespace Models;

namespace {

constexpr Setting Country = Setting::Country;
constexpr bool Solid = true;

constexpr Rect Fields{14.5f, -22, 7, 22};
constexpr Rect Pasture{14.5f, 5, 9, 17};
constexpr Rect Farmyard{-27, -29, 12.5f, 14};
constexpr Rect Pondside{-22, 43, 9, 7};
/// Between and around the buildings' plots.
constexpr Rect Lawns[] = {
    {-21.8f, -12.8f, 6, 7.5f}, {-16, -12.8f, 3.4f, 2.9f},    {-22, -5, 2.3f, 7},
    {-28.3f, 2, 15.6f, 2.3f},  {-28.5f, 4.5f, 2.2f, 8},      {-28.3f, 12.8f, 12.5f, 5.5f},
    {-28.3f, 18.5f, 3.6f, 12}, {-28.3f, 30.8f, 12.5f, 4.5f}, {-28.3f, 35.5f, 15.5f, 6.8f}};
const Vec2 FountainPlaces[] = {{-22.2f, 36.6f}};

std::vector<Prop> StreetFurniture() {
    return {
        {PricePylon(Country), {3.2f, 43.8f}},
        {RoadSign(RoadSignKind::Fuel), {4.2f, 49}},
        {RoadSign(RoadSignKind::Parking), {-11.2f, 40.6f}},
        {RoadSign(RoadSignKind::Arrow), {13, 15}},
        {RoadSign(RoadSignKind::Warning), {13, -8}},
        {RoadSign(RoadSignKind::NoEntry), {3.6f, -37.8f}},
        // Before and behind the air pump, in the corner behind the tank, in one line with it and as wide, so
        // that no nook is left between them to catch whoever walks along.
        {OilDrum(0), {-5.2f, 12.28f}, 0, Solid},
        {OilDrum(2), {-5.2f, 11.04f}, 0, Solid},

        // End to end, with no gap between them.
        {Planter(Country), {4.45f, 7.4f}, 90, Solid},
        {Planter(Country), {4.45f, 5.6f}, 90, Solid},
        {Hydrant(), {-10.4f, 2.5f}, 0, Solid},
        {Bench(), {-12.2f, -16}, -90, Solid},
        {Planter(Country), {-12.2f, -19}, 90, Solid},
        {Planter(Country), {-12.2f, -25}, 90, Solid},
        {Bench(), {-12.2f, -28}, -90, Solid},
        {PicnicTable(Country), {-19.2f, -10}, 0, Solid},
        {PicnicTable(Country), {-17, 39}, 90, Solid},
        {Bush(2), {-21, -6.5f}, 0, Solid},
        {Bush(0), {-22, 40.8f}, 0, Solid},
    };
}

/// Trees stand only by the fence, where nobody walks behind them.
std::vector<Prop> Gardens() {
    std::vector<Prop> props{
        // Between the toilets and the shop nothing stands off the hedge or by the wall, so that no nook is
        // left to catch whoever walks along them.
        {RoundBed(Country, 0), {-23.2f, 15.45f}, 0, Solid},
        {SteppingStones(Country), {-19.2f, 16.3f}},
        {Tree(3), {-27.2f, 16.8f}, 0, Solid},
        {Tree(2), {-27.2f, 28}, 0, Solid},
        {Tree(1), {-27, 41.2f}, 0, Solid},
        {Tree(3), {-24, 41.4f}, 70, Solid},
        {Tree(2), {-13.6f, 41.4f}, 0, Solid},
        {Bush(1), {-27.3f, 22}, 90, Solid},
        {Bush(2), {-27.3f, 34}, 90, Solid},
        {Bush(0), {-27.4f, 8}, 90, Solid},
        {Bench(), {-22.2f, 39}, 0, Solid},
        {RoundBed(Country, 1), {-25.8f, 36.6f}, 0, Solid},
        {SteppingStones(Country), {-14.6f, 36.3f}},
        {SteppingStones(Country), {-18.4f, 36.5f}},
        {SteppingStones(Country), {-14.8f, -10.8f}},
        {Hedge(), {-14.6f, -5.8f}, 0, Solid},
        {Hedge(), {-17.6f, -5.8f}, 0, Solid},
        {Billboard(Country), {16.4f, 27}},
        {Billboard(Country), {16.4f, -28}},
    };
    for (const float x : {-21.4f, -24.4f})
        props.push_back({Hedge(), {x, 3.7f}, 0, Solid});
    for (const Vec2& place : FountainPlaces)
        props.push_back({Fountain(), place, 0, Solid});
    return props;
}

std::vector<Prop> Farms() {
    std::vector<Prop> props{
        {Barn(), {-20, -20}},           {HayBale(), {-16, -25}, 20},    {HayBale(), {-17.6f, -26.2f}, 80},
        {Cow(), {16.5f, 9}, 230},       {Cow(), {19, 17}, 140},         {Sheep(), {16, 13.5f}, 200},
        {Sheep(), {17.6f, 14.2f}, 110}, {Sheep(), {15.8f, 19.5f}, 260}, {Pond(), {-17.5f, 46.5f}},
    };
    for (int field = 0; field < 5; ++field)
        props.push_back({CropField(field), Fields.Min() + Vec2{2.8f, 2.2f + 4.4f * float(field)}});
    for (float z = -50; z < 70; z += 15)
        props.push_back({TelegraphPole(), {14.2f, z}});
    return props;
}

} // namespace

void AddDesignScenery(SceneObject& root, const SitePlan& plan) {
    SceneObject& scenery = root.AddChild("Scenery");
    AddProps(scenery, StreetFurniture());
    AddProps(scenery, Farms());
    AddProps(scenery, Gardens());
    AddPlazaDressing(scenery, plan);
    for (const Vec2& place : FountainPlaces)
        Templates::AddWaterJet(scenery, AtHeight(place) + FountainJetPoint);
    AddLowPlants(scenery, Pasture, Country);
    for (const Rect& lawn : Lawns)
        AddLowPlants(scenery, lawn, Country);
    AddWilds(scenery, plan, {Fields, Pasture, Farmyard, Pondside});
}

} // namespace Content
