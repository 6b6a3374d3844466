#include "Content/Scenes/DesignScenery.h"

#include "Content/Models/Countryside.h"
#include "Content/Models/FuelStation.h"
#include "Content/Models/Street.h"
#include "Content/Scenes/Scenery.h"

namespace Content {

using namespace Models;

namespace {

constexpr Setting Country = Setting::Country;
constexpr bool Solid = true;

constexpr Rect Fields{14.5f, -22, 7, 22};
constexpr Rect Pasture{14.5f, 5, 9, 17};
constexpr Rect Farmyard{-27, -29, 12.5f, 14};
constexpr Rect Pondside{-22, 43, 9, 7};
constexpr Rect PicnicLawn{-21.8f, -12.8f, 6, 7.5f};
constexpr Rect NorthLawn{-28.3f, 35.5f, 15.5f, 6.8f};

std::vector<Prop> StreetFurniture() {
    return {
        {PricePylon(Country), {3.2f, 43.8f}},
        {RoadSign(RoadSignKind::Fuel), {4.2f, 49}},
        {RoadSign(RoadSignKind::Parking), {-10.4f, 19}},
        {RoadSign(RoadSignKind::NoEntry), {3.6f, -37.8f}},
        {OilDrum(0), {-4.9f, 3.6f}, 0, Solid},
        {TyreStack(), {-4.3f, 2.9f}, 0, Solid},
        {TrafficCone(), {4.5f, 9.2f}},
        {Planter(Country), {4.45f, 7.4f}, 90, Solid},
        {Planter(Country), {4.45f, 5.4f}, 90, Solid},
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
    for (const Rect& lawn : {Pasture, PicnicLawn, NorthLawn})
        AddLowPlants(scenery, lawn, Country);
    AddWilds(scenery, plan, {Fields, Pasture, Farmyard, Pondside});
}

} // namespace Content
