#include "Content/Templates/ToiletStall.h"

#include "Content/Models/Placing.h"
#include "Content/Models/Toilets.h"
#include "Content/Templates/Effects.h"
#include "Content/Templates/Items.h"
#include "Content/Templates/Production.h"
#include "Engine/Physics/RigidBody.h"
#include "Root/Common/ItemTypes.h"
#include "Root/Common/Tags.h"
#include "Root/ToiletProduction/TargetInsideCheckController.h"
#include "Root/ToiletProduction/ToiletController.h"

namespace Content::Templates {

using namespace Root::ToiletProduction;
using Models::StallSize;

namespace {

TargetInsideCheckController& AddPlayerZone(SceneObject& stall, Vec3 position, Vec2 size) {
    auto& zone = AddTrigger(stall.AddChild("Zone", position), size).Add<TargetInsideCheckController>();
    zone.targetTag = Root::Tags::Player;
    return zone;
}

/// Returns what bars the doorway to the player alone.
SceneObject& AddPartitions(SceneObject& stall) {
    for (const float side : {-1, 1})
        AddSolid(stall.AddChild("Partition"), {0.1f, StallSize.y, StallSize.z},
                 {side * (StallSize.x / 2 - 0.05f), 0, 0});
    SceneObject& bar =
        AddSolid(stall.AddChild("Bar"), {StallSize.x, StallSize.y, 0.2f}, {0, 0, 0.1f - StallSize.z / 2});
    // With a body it is no obstacle to those who walk by a path. A frozen one is as firm as a wall, so that a
    // customer who goes in cannot shove the player through it.
    bar.Add<RigidBody>().constraints = Constraints::FreezeAll;
    return bar;
}

} // namespace

ToiletStallController& AddToiletStall(SceneObject& parent, Vec3 position, ToiletController& zone,
                                      Root::Production::MoneyProducerController& pile) {
    SceneObject& object = Models::AddModel(parent, Models::ToiletStall(), position).SetName("Stall");
    auto& stall = object.Add<ToiletStallController>();
    stall.toiletController = zone;
    stall.moneyProducer = pile;
    stall.door = Models::AddModel(object, Models::StallDoor(), Models::StallHingePoint);
    stall.playerBlockCollider = AddPartitions(object);
    stall.insideZoneChecker = AddPlayerZone(object, {}, {1, StallSize.z});
    stall.outsideZoneChecker = AddPlayerZone(object, StallDoorstep + Vec3(0, 0, 0.25f), {0.8f, 0.3f});
    stall.shitPosition = object.AddChild("Seat", Models::StallSeatPoint, {0, 180, 0});
    stall.cleanProgressPosition = object.AddChild("Progress", Models::StallTopPoint + Axis::Up * 1.1f);
    stall.indicatorScale = 0.8f;
    stall.customerDistanceToOpen = 2.5f;
    stall.trashObjects = {Models::AddModel(object, Models::StallDirt()).SetActive(false)};
    AddFlies(*stall.trashObjects.front(), {0, 1.5f, 0});
    AddSparkleWhenCleaned(object, {0, 1.2f, -0.6f}, [&stall] { return stall.IsDirty(); });
    stall.workerCleanPosition = object.AddChild("Doorstep", StallDoorstep);

    stall.trashProducer = AddItemPlaces(object, {Models::StallTrashPoint}, Items::ToiletTrash());
    AddDispenser(*stall.workerCleanPosition, {1.1f, 1.2f}, *stall.trashProducer,
                 Root::ItemTypes::ToiletTrash);
    // While the stall is dirty, the mark shows where to stand to take its rubbish away.
    SceneObject& mark = AddHandOverMark(*stall.workerCleanPosition);
    mark.SetLocalScale({0.45f, 1, 0.5f}).SetActive(false);
    stall.trashObjects.push_back(mark);
    return stall;
}

} // namespace Content::Templates
