#include "Content/Scenes/Rows.h"

#include "Content/Models/Paving.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Roadside.h"
#include "Content/Models/Symbols.h"
#include "Content/Models/Works.h"
#include "Content/Scenes/Scenery.h"
#include "Content/Templates/ParkingPlace.h"
#include "Engine/Graphics/WorldText.h"
#include "Root/StructureUpgrades/BuyPointController.h"

namespace Content {

using namespace Models;
using namespace Models::Paving;
using Templates::Structure;

namespace {

/// From the middle of a row to the islands on both sides of it.
constexpr float HalfPumpBay = 1.65f;
constexpr float HalfParkingBay = 1.5f;
/// The first pumps are bought within minutes, and need no padlock to say when.
constexpr std::size_t FirstLockedPump = 2;
/// North of the island's middle, so that the buy point's trigger, which reaches south of the plate, stays
/// clear of the lane into the bay.
const Vec3 ParkingBuyPlace{-3.4f, 0, SitePlan::ParkingIslandOffset + 0.35f};

Rect Across(float south, float north) {
    return Between({SitePlan::IslandWest, south}, {SitePlan::IslandEast, north});
}

/// Covers the ground until the structure is bought.
void AddBed(Structure& structure, const Rect& bed, Setting setting) {
    SceneObject& unbought = structure.AreaOnlyAt(0);
    AddFlatModel(unbought, Bed(bed, 1.2f, setting).ToMesh());
    const Vec2 buyPoint = OnGround(structure.Unlock().buyPoint->GetObject().LocalPosition());
    AddLowPlants(unbought, bed, setting, Between(buyPoint - 1.7f, buyPoint + 1.7f));
    // Low enough to wade through, at the end away from the buy point.
    const int variant = int(std::abs(unbought.Position().z) / SitePlan::ParkingPitch);
    const float x = buyPoint.x > 0 ? -3.6f : 2.6f;
    AddModel(unbought, RoundBed(setting, variant), {x, -0.02f, bed.y + 2.1f});
    if (bed.height > 7)
        AddModel(unbought, RoundBed(setting, variant + 1), {-0.6f, -0.02f, bed.Max().y - 2.6f});
}

/// An island with a planted end, which parts the forecourt from the road.
void AddIsland(SceneObject& parent, const Rect& island, float plantedLength, Setting setting) {
    const float corner = std::min({island.height, plantedLength, 1.8f}) / 2 - 0.05f;
    const Rect planted = Between({island.Max().x - plantedLength, island.y}, island.Max());
    const Rect paved = Between(island.Min(), {planted.x - 0.1f, island.Max().y});

    AddFlatModel(parent, Shape{Footway(paved, 0.85f), Bed(planted, corner, setting)}.ToMesh());
    AddShrubs(parent, planted, setting);
}

void AddPumpBay(SceneObject& parent, std::size_t number) {
    AddFlatModel(
        parent,
        Shape{Wear({0.6f, 0}, 3 * int(number)), BayOutline({0, 0}, Yellow), Arrow({4.1f, 0}, 90)}.ToMesh());
    auto& label =
        parent.AddChild("Number", {-3.4f, 0, 0}, {90, 0, 0}).Add<WorldText>(std::to_string(number), 1.7f);
    label.style.color = Marking;
    label.style.outline = label.style.shadow = 0;
    label.style.weight = 0.05f;
}

/// The first pump stands on the plaza, and its bay is open from the start.
void AddPumpGround(Structure& structure, std::size_t index, Setting setting) {
    if (index == 0) {
        Templates::AddProp(structure.AreaOnlyAt(0), WrappedFitting(), {0, 0, 3.55f});
        return AddPumpBay(structure.Object(), 1);
    }
    const float north = SitePlan::PumpPitch - HalfPumpBay;
    AddBed(structure, Across(0.35f - HalfPumpBay, north), setting);
    SceneObject& bought = structure.Area();
    AddPumpBay(bought, index + 1);
    AddIsland(bought, Across(HalfPumpBay, north), 1.1f, setting);
    AddFlatModel(bought, Studs({SitePlan::IslandWest + 0.8f, SitePlan::PumpPitch / 2}, 1.7f).ToMesh());
    AddModel(bought, WashBucket(setting), {-2.1f, 0, north - 0.55f});
}

void AddParkingGround(SceneObject& row, Setting setting) {
    AddFlatModel(
        row,
        Shape{BayOutline({0, 0}, Marking), Painted(Symbols::Parking(Marking).Scaled(1.3f), {0, 0})}.ToMesh());
    AddIsland(row, Across(HalfParkingBay, SitePlan::ParkingPitch - HalfParkingBay), 3.4f, setting);
}

} // namespace

std::vector<Templates::Pump> AddPumpRows(SceneObject& parent, const SitePlan& plan) {
    std::vector<Templates::Pump> pumps;
    for (const auto& [id, row, fuels] : plan.pumps) {
        const std::size_t index = pumps.size();
        pumps.push_back(Templates::AddPump(parent, id, int(index) + 1, {0, 0, row}, fuels, plan.setting));
        AddPumpGround(pumps.back().structure, index, plan.setting);
        if (index >= FirstLockedPump)
            pumps.back().structure.Locked();
    }
    return pumps;
}

void AddParkingRows(SceneObject& parent, const SitePlan& plan) {
    for (const auto& [id, rows] : plan.parking) {
        Structure structure(parent, id, plan.setting, {0, 0, rows.front()});
        structure.SoldAt(ParkingBuyPlace).Locked();
        const float north = rows.back() - rows.front() + SitePlan::ParkingPitch - HalfParkingBay;
        AddBed(structure, Across(0.35f - HalfParkingBay, north), plan.setting);

        SceneObject& bought = structure.Area();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Vec3 carPoint{0, 0, rows[i] - rows.front()};
            AddParkingGround(bought.AddChild("Ground", carPoint), plan.setting);
            Templates::AddParkingPlace(bought, carPoint, SitePlan::ParkingIslandOffset,
                                       fmt::format("{}-{}", id, i + 1), plan.setting);
        }
    }
}

} // namespace Content
