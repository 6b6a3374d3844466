#include "Content/Templates/FuelStation.h"

#include "Content/Models/FuelStation.h"
#include "Content/Models/Markers.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Vehicles.h"
#include "Content/Models/Works.h"
#include "Content/Templates/BuildingSite.h"
#include "Content/Templates/NozzleHolder.h"
#include "Content/Templates/Production.h"
#include "Engine/Rope/RopeUpdater.h"
#include "Root/GasProduction/GasPumpDisplayController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/GasProduction/RopeSettings/RopeFixerDisabler.h"

namespace Content::Templates {

using namespace Root::GasProduction;

namespace {

/// From the car's point.
const Vec3 PumpPlace{0, 0, 3.55f};
/// East of the island, on the ground that the pump is sold from.
const Vec3 SalePlace{3.1f, 0, 2.95f};
/// The pump's money lies before the middle of its island, where it is taken from every pad without a step
/// towards another: between two pads, level with them, and below the middle one of three. Anywhere along the
/// island's front beyond a pad, it would be reached from the other pads over that pad. Below three pads it
/// lies so far south that a body anywhere on it is clear of the holders' triggers: so it lies beside the car,
/// where the hole serves whoever takes it.
const Vec3 PileBetweenPads{0, 0, 2.55f};
const Vec3 PileBelowPads{0, 0, 1.45f};
/// From the tank: before the inlet, out where the way from the tanker passes the slab's east end and that to
/// the first pump its island's. Before the slab's middle, one who walks at it from the tanker runs into the
/// slab's side and slides slowly along it.
const Vec3 InletPlace{1.3f, 0, -2.8f};
/// The tank's slab, which the tank's models stand on.
constexpr Vec3 SlabSize{4, 2, 3.2f};
/// North of the tank, off the ways between the start, the tanker, the pumps and the tank's stand, and so far
/// off the slab that the buy point's trigger, which reaches south of the plate, stays a body's breadth from
/// it.
const Vec3 TankBuyPlace{0, 0, 3.75f};
/// Small enough to leave a gap between it and the tank.
constexpr float TankerScale = 0.86f;
/// From the tanker.
const Vec3 TankerHolderPlace{-0.8f, 0, -1.55f};
/// How far the tanker holder's trigger reaches out in front of it. The stand lies 1.05 before the holder,
/// and the camera sees a person walking at it from the south cover it with head and shoulders half a metre
/// short of it; the trigger meets them there. Nothing else is served that near.
constexpr float TankerHolderFront = 2.7f;

/// Where a pump holder's trigger begins, in front of the island, on the car's side. It lies so near the
/// island that one who walks along the middle of the ground between the island and a waiting car meets none;
/// yet, seen from the camera, a person's body covers the pad before them while their feet are still a step
/// short of it, and the trigger meets them there. The fuel hole's trigger reaches out to a body's breadth
/// short of it.
constexpr float HolderFront = -0.91f;
/// Where each holder's pad lies, all in one row against the island, whether the holder stands forward or
/// not.
constexpr float PadRow = -0.74f;
/// The width of a holder's trigger. It is narrower than the pad, so that a body anywhere on the pad meets it
/// and one that walks towards the pump's money between two pads, or stands anywhere on the money's pad, does
/// not.
/// Three stand closer: one who steps from the middle pad to the car, a little off, would meet a wider
/// neighbour.
constexpr float HolderReach = 0.26f;
constexpr float HolderReachOfThree = 0.2f;
/// A stand's trigger reaches as far to the south, the side from which the camera sees it.
constexpr float StandFront = 0.45f;

/// Off the display's face, towards the eye.
constexpr float OnDisplay = -0.02f;

MeshRenderer& AddGlowing(SceneObject& face, std::string_view name, const MeshPtr& mesh, Vec2 place) {
    auto& renderer = face.AddChild(name, {place, OnDisplay}).Add<MeshRenderer>(mesh, Material{.glow = 0.85f});
    renderer.castsShadow = false;
    return renderer;
}

void AddDisplay(GasPumpController& pump) {
    SceneObject& face =
        pump.GetObject().AddChild("Display", Models::PumpDisplayPoint, Models::PumpDisplayAngles);
    auto& display = face.Add<GasPumpDisplayController>();
    display.pump = pump;
    for (int digit = 0; digit < 10; ++digit)
        display.digits.push_back(Models::PumpDigit(digit));
    for (const float x : {-0.12f, 0.08f, 0.32f})
        display.figures.emplace_back(AddGlowing(face, "Figure", display.digits[0], {x, 0}));
    AddGlowing(face, "Point", Models::PumpDisplayDot(), {0.2f, -0.11f});
    display.flowSign = AddGlowing(face, "FlowSign", Models::PumpFlowSign(), {-0.32f, 0}).GetObject();
}

void AddHolders(GasPumpController& pump, const std::vector<Models::Fuel>& fuels) {
    const int count = int(fuels.size());
    for (const Models::Fuel fuel : fuels) {
        const Vec3 place = Models::PumpHolderPoint(int(pump.nozzleHolders.size()), count);
        const float reach = count > 2 ? HolderReachOfThree : HolderReach;
        auto& holder = AddNozzleHolder(pump.GetObject(), place, fuel, reach, place.z - HolderFront);
        pump.nozzleHolders.emplace_back(holder);
        // On the ground before the island, within the reach of the holder's trigger.
        Models::AddFlatModel(holder.GetObject(), Models::HolderPad(), {0, -place.y, PadRow - place.z},
                             Models::Palette::OfFuel(fuel).Lighter(0.2f));
    }
}

GasTankController& AddTankBody(Structure& structure, Setting setting) {
    SceneObject& body = AddSolid(structure.Area(), SlabSize);
    Models::AddModel(structure.AreaOnlyAt(1), Models::StationTank(setting, 1));
    Models::AddModel(structure.AreaOnlyAt(2), Models::StationTank(setting, 2));
    Models::AddModel(structure.Area(3), Models::StationTank(setting, 3));

    // Over the stand before the inlet, also while it swells, and up to the tank.
    const float south = InletPlace.z - 0.6f - StandFront;
    const float front = -SlabSize.z / 2;
    SceneObject& inlet =
        AddTrigger(body.AddChild("Tank"), {1.4f, front - south}, {InletPlace.x, 0, (front + south) / 2});
    auto& tank = inlet.Add<GasTankController>();
    tank.nozzlePosition = inlet.AddChild("NozzlePoint", Models::TankNozzlePoint, Models::TankNozzleAngles);
    tank.arrowPosition = inlet.AddChild("ArrowPoint", InletPlace);
    tank.counterPosition = inlet.AddChild("CounterPoint", Models::TankTopPoint + Vec3(0, 0, 1));
    return tank;
}

} // namespace

GasPumpManagementController& AddFuelManagers(SceneObject& parent) {
    SceneObject& managers = parent.AddChild("Fuel");
    managers.Add<GasWarehouseManagerController>();
    managers.Add<RopeSettings::RopeFixerDisabler>().fixedUpdater = managers.Add<RopeUpdater>();
    return managers.Add<GasPumpManagementController>();
}

Pump AddPump(SceneObject& parent, const std::string& structureId, int number, Vec3 carPoint,
             const std::vector<Models::Fuel>& fuels, Setting setting) {
    Structure structure(parent, structureId, setting, carPoint);
    structure.SoldAt(SalePlace);
    SceneObject& object = AddSolid(structure.Area(1, PumpPlace), {3, 2, 1.1f});
    Models::AddModel(object, Models::Pump(setting));

    auto& pump = object.Add<GasPumpController>();
    pump.number = number;
    pump.carPosition = structure.Object().AddChild("CarPoint", {}, {0, 90, 0});
    pump.noFuelIndicatorPosition = object.AddChild("NoFuelPoint", {0, 1.3f, 0});
    const Vec3 pile = fuels.size() > 2 ? PileBelowPads : PileBetweenPads;
    pump.moneyProducer = AddNarrowMoneyPile(structure.Area(), pile, structureId, setting);
    AddHolders(pump, fuels);
    AddDisplay(pump);
    return {structure, pump};
}

Tank AddTank(SceneObject& parent, Vec3 tankPosition, Vec3 tankerPosition, Setting setting) {
    AddProp(parent, Models::Tanker(setting), tankerPosition, 90).SetName("Tanker").SetLocalScale(TankerScale);
    Structure structure(parent, "gas-tank-1", setting, tankPosition);
    structure.SoldAt(TankBuyPlace).UpgradedAt(TankBuyPlace);
    SceneObject& site = structure.AreaOnlyAt(0);
    PegOut(site, {SlabSize.x, SlabSize.z}, setting);
    AddProp(site, Models::WrappedFitting(), {}, 10);
    GasTankController& tank = AddTankBody(structure, setting);

    // It stands against the tanker, which leaves no gap behind it.
    SceneObject& outlet = AddSolid(structure.Area(1, tankerPosition + TankerHolderPlace - tankPosition),
                                   {0.9f, 2, 0.9f}, {0, 0, 0.1f});
    // Its trigger reaches over the stand that shows where to take the nozzle, also while the stand swells,
    // and meets a body whose figure covers the stand's side or its front from the camera.
    auto& holder = AddNozzleHolder(outlet, {}, Models::Fuel::Global, 1.5f, TankerHolderFront);

    auto& helper = outlet.Add<GasTankHelperController>();
    helper.nozzleController = holder.nozzle;
    helper.gasTank = tank;
    helper.gasTankerCarPoint = AddInteractionPoint(outlet, {0, 0, -1.05f});
    helper.gasTankPoint = AddInteractionPoint(tank.GetObject(), InletPlace);
    helper.gasTankerCarPoint->isAlwaysActive = helper.gasTankPoint->isAlwaysActive = true;
    return {structure, helper, holder};
}

} // namespace Content::Templates
