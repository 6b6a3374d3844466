/*
 * Builds the customer's car: one solid, kinematic object that drives along lanes, with a hidden
 * model for each row of a table of bodies. The controller is added before the bodies, because
 * AddBody registers each model with it and the fuel hole keeps a reference to it.
 */
#include "Content/Templates/CustomerCar.h"

#include "Content/Models/CarModel.h"
#include "Content/Models/Stock.h"
#include "Content/Sounds/Clips.h"
#include "Content/Sounds/Sources.h"
#include "Content/Templates/FuelHole.h"
#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Car/CarMovementController.h"
#include "Root/Common/Tags.h"
#include "Root/Npc/CustomerCar/CustomerCarAnimationController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"

namespace Content::Templates {

using Models::CarBody;
using Root::Npc::CustomerCar::CustomerCarAnimationController;
using Root::Npc::CustomerCar::CustomerCarController;

namespace {

struct BodyRow {
    CarBody body;
    int minLevel;
    float revenueMultiplier;
    float probability;
};

// Columns follow BodyRow: body, lowest level, revenue multiplier, probability. The last one is not
// a share of 1; what counts is the ratio, and the limousine has 0.7 against 3 for the others.
constexpr BodyRow Bodies[] = {
    {CarBody::Hatchback, 1, 1, 3},    {CarBody::Saloon, 1, 1, 3},       {CarBody::Pickup, 2, 1.5f, 3},
    {CarBody::Camper, 3, 2, 3},       {CarBody::OffRoader, 4, 2.5f, 3}, {CarBody::Sports, 5, 3, 3},
    {CarBody::Limousine, 3, 6, 0.7f},
};

// At this speed the car covers 1.5 units between two looks ahead.
constexpr float TopSpeed = 7.5f;
/// The driver's eye: a player who darts in front of the car in between is knocked over.
constexpr float LookAheadInterval = 0.2f;

// The fuel hole and the bumper hang on the model, not on the car, so they are switched on and off
// with their body. Otherwise the parts of all bodies would be active at once.
void AddBody(CustomerCarController& car, const BodyRow& row) {
    SceneObject& model = Models::BuildCar(car.GetObject(), row.body).SetActive(false);
    AddFuelHole(model, car);
    model.AddChild("Bumper", Models::CarFrontBumperPoint)
        .SetTag(Root::Tags::KnockingBumper)
        .SetLayer(Layers::IgnoreRaycast)
        .Add<Collider>()
        .SetBox({Models::CarSize.x, 0.8f, 0.6f})
        .SetTrigger(true);
    car.carModels.push_back({model, row.minLevel, row.revenueMultiplier, row.probability,
                             /*moneyLover=*/row.body == CarBody::Limousine});
}

void BuildCustomerCar(SceneObject& object) {
    AddSolid(object.SetTag(Root::Tags::Car), Models::CarSize);
    // Kinematic, so that collisions and gravity do not push the car off its lane.
    object.Add<RigidBody>().isKinematic = true;
    object.Add<LaneAgent>().maxSpeed = TopSpeed;
    Sounds::AddHornSource(object);

    auto& car = object.Add<CustomerCarController>();
    car.emojiLocation = object.AddChild("EmojiPoint", Models::CarTopPoint);
    car.carHornSounds = Sounds::Clips::CarHorns();
    for (const BodyRow& row : Bodies)
        AddBody(car, row);

    object.Add<Root::Car::CarMovementController>().delayBetweenRaycast = LookAheadInterval;
    object.Add<CustomerCarAnimationController>().carController = car;
}

} // namespace

// The shared models are prepared here, once per call. The template only carries the build
// function, which is not run yet.
Template CustomerCar() {
    Models::BuildPeopleAndCars();
    return {"CustomerCar", BuildCustomerCar};
}

} // namespace Content::Templates
