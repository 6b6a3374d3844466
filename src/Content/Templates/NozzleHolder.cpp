/*
 * Builds a nozzle holder with a trigger before it, a nozzle that starts at rest on it, and a hose
 * between the two. The rope component describes the hose, a solver is set to work on it, and a
 * tube renderer gets the rope's points through a callback. The nozzle has to be on the holder
 * before the hose is added, because the hose ends at it and takes its colour from its fuel.
 */
#include "Content/Templates/NozzleHolder.h"

#include "Content/Models/FuelStation.h"
#include "Content/Models/Placing.h"
#include "Content/Sounds/Sources.h"
#include "Engine/Graphics/TubeRenderer.h"
#include "Engine/Rope/Rope.h"
#include "Engine/Rope/RopeSolver.h"
#include "Root/GasProduction/PumpCable.h"
#include "Root/GasProduction/RopeSettings/RopeSolverDisabler.h"

namespace Content::Templates {

using namespace Root::GasProduction;
namespace Palette = Models::Palette;

namespace {

constexpr float HoseRadius = 0.07f;
/// Where the trigger ends behind the holder's middle.
constexpr float TriggerBack = -0.15f;

std::vector<TubePoint> Trace(Rope& rope) {
    std::vector<TubePoint> points;
    // `points.size()` is read before the push, so it is the index of the point being added:
    // position 0 gets radius 0, and so on. The rope must have a radius for each drawn position.
    for (const Vec3& position : rope.DrawnPositions())
        points.push_back({position, rope.Radii()[points.size()]});
    return points;
}

GasNozzleController& AddNozzle(SceneObject& holder, Models::Fuel fuel) {
    SceneObject& object =
        Models::AddModel(holder, Models::Nozzle(fuel), Models::HolderNozzlePoint, Models::HolderNozzleAngles);
    auto& nozzle = object.SetName("Nozzle").Add<GasNozzleController>();
    nozzle.fuelType = fuel;
    nozzle.audioSource = Sounds::AddFuelFlowSource(object);
    return nozzle;
}

Rope& AddRope(SceneObject& hose, SceneObject& nozzle) {
    auto& rope = hose.Add<Rope>();
    rope.start = {hose, -Axis::Forward};
    // The end is tied to a child of the nozzle, so it goes along when the nozzle is moved, while
    // the start stays at the holder.
    rope.end = {nozzle.AddChild("HoseEnd", Models::NozzleHosePoint), -Axis::Forward};
    rope.radius = HoseRadius;
    rope.shortestLength = 2.5f;
    rope.groundHeight = 0.04f;
    return rope;
}

void AddHose(GasPumpHolderController& holder) {
    SceneObject& hose = holder.GetObject().AddChild("Hose", Models::HolderHosePoint);
    GasNozzleController& nozzle = *holder.nozzle;
    Rope& rope = AddRope(hose, nozzle.GetObject());

    nozzle.pumpCable = hose.Add<PumpCable>();
    nozzle.pumpCable->baseThickness = HoseRadius;
    nozzle.pumpCable->bulgeThickness = 2 * HoseRadius;
    nozzle.pumpCable->pumpSpeed = 9;
    nozzle.pumpCable->bulgeFrequency = 5;

    holder.cableRenderer = hose.Add<TubeRenderer>();
    holder.cableRenderer->material.color = Palette::OfFuel(nozzle.fuelType).Darker(0.25f);
    // The capture refers to the component and not to this local name, so it stays valid after the
    // function returns, for as long as the rope exists.
    holder.cableRenderer->trace = [&rope] { return Trace(rope); };
    holder.warningMaterial = {.color = Palette::Orange.Lighter(0.3f), .glow = 1};

    holder.cableDisabler = hose.Add<RopeSettings::RopeSolverDisabler>();
    holder.cableDisabler->solver = hose.Add<RopeSolver>();
    holder.cableDisabler->solver->rope = rope;
    holder.cableDisabler->watchedTransforms = {hose, nozzle.GetObject()};
    holder.cableDisabler->movingObject = nozzle;
}

} // namespace

GasPumpHolderController& AddNozzleHolder(SceneObject& parent, Vec3 position, Models::Fuel fuel, float reach,
                                         float front) {
    SceneObject& object =
        Models::AddModel(parent, Models::NozzleHolder(fuel), position).SetName("NozzleHolder");
    // The box spans from `front` back to TriggerBack. With `front` at 0.85 it is 0.7 deep around z
    // -0.5, so it covers z -0.85 to -0.15. `front` must exceed 0.15 for the depth to be positive.
    AddTrigger(object, {reach, front + TriggerBack}, {0, 0, (TriggerBack - front) / 2});
    auto& holder = object.Add<GasPumpHolderController>();
    // Same point and angles as the nozzle is created with, so a new nozzle already hangs at its
    // rest.
    holder.defaultPosition = object.AddChild("Rest", Models::HolderNozzlePoint, Models::HolderNozzleAngles);
    holder.arrowTemplate = HintArrow();
    holder.nozzle = AddNozzle(object, fuel);
    AddHose(holder);
    return holder;
}

} // namespace Content::Templates
