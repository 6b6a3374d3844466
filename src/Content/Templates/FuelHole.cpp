#include "Content/Templates/FuelHole.h"

#include "Content/Models/Vehicles.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"

namespace Content::Templates {

using Models::Fuel;
using Root::GasProduction::CarFuellerController;

namespace {

CarFuellerController::WrappedColor LookOf(Fuel fuel, std::string_view picture) {
    return {fuel, Models::Palette::OfFuel(fuel), Picture::Load(picture)};
}

} // namespace

CarFuellerController& AddFuelHole(SceneObject& model, Root::Npc::CustomerCar::CustomerCarController& car) {
    const Vec3 foot = Flat(Models::CarFuelHolePoint);
    SceneObject& object = model.AddChild("FuelHole", foot).SetLayer(Layers::IgnoreRaycast);
    auto& hole = AddTrigger(object, {0.9f, 1.5f}).Add<CarFuellerController>();
    hole.car = car;
    // These hang on the model, since the hole's own children are switched on and off.
    hole.nozzlePosition = model.AddChild("NozzlePoint", Models::CarNozzlePoint, Models::CarNozzleAngles);
    // A little inside the car: from the camera, an arrow right over the hole would seem to point at the pump.
    hole.arrowPosition = model.AddChild("ArrowPoint", foot + Vec3(0.25f, 0, 0));
    hole.sizeScale = 0.82f;
    hole.actionIndicatorPosition = model.AddChild("IndicatorPoint", {0.2f, 1.5f, 1.3f});
    hole.colors = {LookOf(Fuel::Red, "Fuel/Red"), LookOf(Fuel::Blue, "Fuel/Blue"),
                   LookOf(Fuel::Yellow, "Fuel/Yellow")};
    hole.completeColor = Models::Palette::Green;
    hole.fuelIcon = Picture::Load("Fuel/Nozzle");
    hole.completeIcon = Picture::Load("Ui/Check");
    return hole;
}

} // namespace Content::Templates
