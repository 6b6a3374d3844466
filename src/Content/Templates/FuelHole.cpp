#include "Content/Templates/FuelHole.h"

#include "Content/Models/Vehicles.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"

namespace Content::Templates {

using Models::Fuel;
using Root::GasProduction::CarFuellerController;

namespace {

/// How far the trigger reaches out from the car's side, and into the car. The camera looks over the car at
/// the hole, and its roof hides more than a unit of ground on that side: one who walks from the pump at the
/// car stops where their feet meet its drawn top, and the trigger meets them there. Out there, it ends so
/// near the triggers of the pump's holders that a person cannot stop between the two, yet a body in it stays
/// clear of them. Inside, it takes in the point that the arrows show.
constexpr float TriggerOut = 0.97f;
constexpr float TriggerIn = 0.6f;
/// How far it reaches past either end of the car, so that a person pressed against a corner on that side,
/// from the end or from the side, is inside.
constexpr float TriggerPastEnds = 0.3f;

CarFuellerController::WrappedColor LookOf(Fuel fuel, std::string_view picture) {
    return {fuel, Models::Palette::OfFuel(fuel), Picture::Load(picture)};
}

} // namespace

CarFuellerController& AddFuelHole(SceneObject& model, Root::Npc::CustomerCar::CustomerCarController& car) {
    const Vec3 foot = Flat(Models::CarFuelHolePoint);
    SceneObject& object = model.AddChild("FuelHole", foot).SetLayer(Layers::IgnoreRaycast);
    // Along the whole of that side and round its corners: walked at from either end, the car stops a person
    // at its corner.
    auto& hole = AddTrigger(object, {TriggerOut + TriggerIn, Models::CarSize.z + 2 * TriggerPastEnds},
                            {(TriggerIn - TriggerOut) / 2, 0, -foot.z})
                     .Add<CarFuellerController>();
    hole.car = car;
    // These hang on the model, since the hole's own children are switched on and off.
    hole.nozzlePosition = model.AddChild("NozzlePoint", Models::CarNozzlePoint, Models::CarNozzleAngles);
    // The hole faces the pump, away from the camera, and the car hides the ground before it. So the
    // tutorial's arrow hangs over the roof beside the hole, where the camera sees it right above a person who
    // stands at the hole; higher or nearer the side, it would seem to be over the pump's holders. The badge
    // sits lower on the roof, so that it is seen just below the feet of that person and does not hide them.
    hole.arrowPosition = model.AddChild("ArrowPoint", foot + Vec3(0.5f, 0, 0));
    hole.sizeScale = 0.82f;
    hole.actionIndicatorPosition = model.AddChild("IndicatorPoint", foot + Vec3(1.35f, 1.2f, 0));
    hole.colors = {LookOf(Fuel::Red, "Fuel/Red"), LookOf(Fuel::Blue, "Fuel/Blue"),
                   LookOf(Fuel::Yellow, "Fuel/Yellow")};
    hole.completeColor = Models::Palette::Green;
    hole.fuelIcon = Picture::Load("Fuel/Nozzle");
    hole.completeIcon = Picture::Load("Ui/Check");
    return hole;
}

} // namespace Content::Templates
