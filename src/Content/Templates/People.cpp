/*
 * Builds the people of the scene: customers and workers who walk and carry, and employees who are
 * only a figure. Walkers share one builder, which joins body, path agent, figure and carried stack
 * and then adds the component that makes them a customer or a worker. A worker is also wrapped in
 * a structure of its own, so that hiring goes through the same unlocking as buying a station.
 */
#include "Content/Templates/People.h"

#include "Content/Models/Figure.h"
#include "Content/Templates/Structure.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/QuorrelWorkersController.h"
#include "Root/Npc/Customer/CustomerAnimationController.h"
#include "Root/Npc/Customer/CustomerController.h"
#include "Root/Npc/Worker/WorkerUnlockerController.h"

namespace Content::Templates {

using namespace Root::Npc;

namespace {

constexpr float CustomerSpeed = 2.4f;

/// Someone who walks by a path agent and carries a stack.
template <class Entity, class Animation>
Entity& BuildWalker(SceneObject& object, std::string_view tag, Models::Person look) {
    // The capsule is 1.8 high and centred at 0.9, so it stands on the object's origin.
    object.SetTag(tag).Add<Collider>().SetCapsule(WalkAgent::Radius, 1.8f, {0, 0.9f, 0});
    // Kinematic, so that physics does not push the body about while the agent walks it.
    object.Add<RigidBody>().isKinematic = true;
    object.Add<WalkAgent>();

    // Comes before the animation and the carrying, which take their animator, stack and hand from
    // it.
    const Models::Figure figure = Models::BuildFigure(object, look);
    object.Add<Animation>().animator = figure.animator;
    auto& carry = object.Add<Worker::WorkerCarryController>();
    carry.itemsRoot = figure.stack;
    carry.singleHandItemParent = figure.hand;

    auto& entity = object.Add<Entity>();
    entity.emojiLocation = object.AddChild("Emoji", Models::FigureTopPoint);
    return entity;
}

void BuildCustomer(SceneObject& object) {
    // Drawn on each build, so customers from one template differ in looks.
    const Models::Person look = Models::CustomerNumber(int(Random::Index(Models::CustomerCount)));
    BuildWalker<Customer::CustomerController, Customer::CustomerAnimationController>(
        object, Root::Tags::Customer, look);
    // These adjust components that BuildWalker has added, so they have to follow it.
    object.Get<WalkAgent>().maxSpeed = CustomerSpeed;
    object.Get<Worker::WorkerCarryController>().capacity = 4;
}

} // namespace

Template Customer() {
    return {"Customer", BuildCustomer};
}

void AddWorker(SceneObject& parent, std::string id, Vec3 post, Models::Person look,
               Worker::BaseWorkersController& station, Setting setting) {
    // One spot for both places makes the offset of the buy point zero: the worker is hired where
    // they wait.
    AddWorker(parent, std::move(id), {post, post}, look, station, setting);
}

void AddWorker(SceneObject& parent, std::string id, const WorkerPlaces& post, Models::Person look,
               Worker::BaseWorkersController& station, Setting setting) {
    Structure structure(parent, id, setting, post.waitsAt);
    // The buy point is local to the structure, which stands where the worker waits: waiting at x 2
    // and hired at x 5 gives an offset of 3. The worker's collider becomes a trigger below, so
    // hiring puts no solid body in the way of paths.
    structure.SoldAt(post.hiredAt - post.waitsAt).Unlock().recalculateNavGraph = false;
    SceneObject& body = structure.Area().AddChild("Worker", {}, {0, 180, 0});

    auto& unlocker = structure.Object().Add<Worker::WorkerUnlockerController>();
    unlocker.workerId = std::move(id);
    unlocker.workersController = station;
    // The structure's object stays at the post, while the body below it walks off.
    unlocker.defaultPosition = structure.Object();
    unlocker.unlockerController = structure.Unlock();
    unlocker.workerController = BuildWalker<Worker::WorkerController, Common::CharacterAnimationController>(
        body, Root::Tags::Worker, look);
    // Workers go wherever the player works, and must not shove them off a mark.
    body.Get<Collider>().SetTrigger(true);
}

void AddFuelWorkers(SceneObject& parent, std::span<const WorkerPlaces> posts,
                    Root::GasProduction::GasPumpManagementController& pumps, Setting setting) {
    auto& station = parent.AddChild("FuelWorkers").Add<Root::GasProduction::QuorrelWorkersController>();
    station.gasPumpManagementController = pumps;
    // Ids follow the order of the posts, from gas-worker-1 on, so reordering them gives a post
    // another worker's id. Without posts, the station is still made but has no workers.
    for (int number = 1; const WorkerPlaces& post : posts)
        AddWorker(station.GetObject(), fmt::format("gas-worker-{}", number++), post,
                  Models::Person::FuelWorker, station, setting);
}

void AddEmployee(SceneObject& parent, Vec3 position, Models::Person look, float yaw) {
    // Gets no collider, agent or carrying, so it neither blocks anyone nor leaves its place.
    Models::BuildFigure(parent.AddChild("Employee", position, {0, yaw, 0}), look);
}

} // namespace Content::Templates
