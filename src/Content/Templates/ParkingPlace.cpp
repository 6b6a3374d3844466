#include "Content/Templates/ParkingPlace.h"

#include "Content/Models/Placing.h"
#include "Content/Models/Street.h"
#include "Content/Templates/Production.h"
#include "Engine/Graphics/Light.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Parking/StreetlightController.h"

namespace Content::Templates {

void AddParkingPlace(SceneObject& parent, Vec3 carPoint, float islandOffset, std::string id,
                     Setting setting) {
    SceneObject& place = parent.AddChild("ParkingLine", carPoint);
    auto& line = place.Add<Root::Parking::ParkingLineController>();
    line.carPosition = place.AddChild("CarPoint", {}, {0, -90, 0});
    line.passengersGenerationPoint = place.AddChild("PassengersPoint", {0, 0, islandOffset});
    // At the far end, a player who collects it is out of the sight of a car that turns in next door.
    line.moneyProducer = AddMoneyPile(place, {-4.1f, 0, islandOffset}, std::move(id), setting);
    // In the planted end, it stands before neither a car nor the next row's buy point.
    AddStreetLight(place, {4.1f, 0, islandOffset + 0.45f});
}

void AddStreetLight(SceneObject& parent, Vec3 position) {
    SceneObject& post =
        AddTrigger(Models::AddModel(parent, Models::StreetLight(), position, {0, 90, 0}), {4, 5});
    post.Add<Root::Parking::StreetlightController>().lightPoint =
        post.AddChild("Lamp", Models::StreetLightLampPoint).Add<Light>();
}

} // namespace Content::Templates
