/*
 * Assembles the grill, the boxing table and the drive-through counter inside structures that the
 * caller hands in. A shared step adds the solid and the station component once and hangs a
 * different model on each of two levels. Every station then gets item places with triggers for
 * putting in or taking out, and these are handed to the component as its producers. Hot dogs leave
 * the grill, go in at the table, come out there as boxes, and the boxes are put on the counter.
 */
#include "Content/Templates/Kitchen.h"

#include "Content/Models/Diner.h"
#include "Content/Models/Placing.h"
#include "Content/Templates/Effects.h"
#include "Content/Templates/Items.h"
#include "Content/Templates/People.h"
#include "Content/Templates/Production.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Root/Common/ItemTypes.h"
#include "Root/KitchenProduction/HotDogsBucketController.h"

namespace Content::Templates {

using namespace Root::KitchenProduction;
namespace ItemTypes = Root::ItemTypes;

namespace {

// Distance along the lane between two stops: with the first car at x 0, the second waits at x
// -5.5.
constexpr float CarQueuePitch = 5.5f;

void BuildHotDogBox(SceneObject& box) {
    // Only the template's build function is used, run on the box itself, so the mesh and the
    // collider that gives the size land on this object and not on a child.
    Item("", Models::HotDogBox(), Models::HotDogBoxSize).build(box);
    auto& bucket = box.Add<HotDogsBucketController>();
    bucket.hotDogsContainer = box;
    for (int place = 0; place < 4; ++place)
        bucket.hotDogs.emplace_back(box.AddChild("Place", Models::HotDogInBoxPoint(place), {0, 90, 0})
                                        .SetLocalScale(Models::HotDogInBoxScale));
}

Template HotDogBox() {
    return {"HotDogBox", BuildHotDogBox};
}

/// A solid station that looks different at each of its two levels. Returns what its second level adds.
template <class Station, class ModelAt>
std::pair<Station&, SceneObject&> AddStation(Structure& structure, Vec3 size, ModelAt modelAt,
                                             float yaw = 0) {
    // Added once, apart from the models of the levels, so that a change of level swaps the looks
    // and not the component.
    auto& station = AddSolid(structure.Area(), size).Add<Station>();
    station.structureId = structure.Unlock().structureId;
    Models::AddModel(structure.AreaOnlyAt(1), modelAt(1), {}, {0, yaw, 0});
    // Handed back as well, so that a caller can hang on it whatever comes with the upgrade, such
    // as an employee.
    SceneObject& upgraded = structure.Area(2);
    Models::AddModel(upgraded, modelAt(2), {}, {0, yaw, 0});
    return {station, upgraded};
}

/// A cook whose load the target would not take puts it back where it came from.
void TakeBackFromWorkers(Root::Production::Producer& source, Vec2 size, std::string itemType) {
    // The stacker shares its object with the source's dispenser. Player and customer are barred
    // from putting, as they come to the same spot to take, and could otherwise lay down again what
    // they had just picked up.
    auto& stacker = AddStacker(source.GetObject(), size, source, std::move(itemType));
    stacker.canPlayerPut = false;
    stacker.canCustomerPut = false;
}

} // namespace

GrillController& AddGrill(Structure& structure) {
    // Nothing but the model comes with the second level here, so the upgraded area is dropped.
    auto& grill = AddStation<GrillController>(structure, {2.4f, 1, 1.2f}, Models::Grill).first;
    std::vector<Vec3> places;
    for (int place = 0; place < 8; ++place)
        places.push_back(Models::GrillPlacePoint(place));
    auto& grate = AddItemPlaces(grill.GetObject(), std::move(places), Items::HotDog());
    grate.objectRotation = {0, 90, 0};
    // Close to the grill, to leave room before it for the buy points.
    ServeFrom(grate, {0, 0, -1.15f});
    AddDispenser(grate.GetObject(), {1.6f, 0.9f}, grate, ItemTypes::HotDog);
    TakeBackFromWorkers(grate, {1.6f, 0.9f}, ItemTypes::HotDog);
    AddHandOverMark(grate.GetObject());
    grill.producer = grate;
    AddSmoke(grill.GetObject(), {-0.575f, 1.2f, 0});
    return grill;
}

HotDogsBoxingTableController& AddBoxingTable(Structure& structure) {
    const Vec3 cookPlace{0, 0, 1.2f};
    // The pair holds references, so `const` covers the pair alone, and both objects can still be
    // changed.
    const auto [table, upgraded] =
        AddStation<HotDogsBoxingTableController>(structure, {3.4f, 1, 1.1f}, Models::BoxingTable);
    SceneObject& bench = table.GetObject();
    // The cook of the second level stands on the mark that is also the interaction point. The
    // bench is 1.1 deep, so its edge lies at z 0.55 and the mark 0.65 beyond it.
    AddEmployee(upgraded, cookPlace, Models::Person::Cook);
    table.interactionPoint = AddInteractionPoint(bench, cookPlace);
    table.boxGenerationPoint = bench.AddChild("Mat", Models::BoxingFillPoint);
    table.boxTemplate = HotDogBox();

    // This trigger takes in the cook's mark, so that a player who brings hot dogs can pack them on the spot.
    auto& hotDogs =
        AddItemGrid(bench, Models::BoxingHotDogsPoint, Items::HotDog(), Models::HotDogSize, {1, 3}, 12);
    ServeFrom(hotDogs, {-0.9f, 0, 1.05f});
    AddStacker(hotDogs.GetObject(), {1.8f, 0.9f}, hotDogs, ItemTypes::HotDog);
    table.hotDogsProducer = hotDogs;

    auto& boxes =
        AddItemGrid(bench, Models::BoxingBoxesPoint, HotDogBox(), Models::HotDogBoxSize, {1, 2}, 10);
    ServeFrom(boxes, {1.55f, 0, 1.2f});
    AddDispenser(boxes.GetObject(), {0.9f, 0.9f}, boxes, ItemTypes::HotDogBox);
    TakeBackFromWorkers(boxes, {0.9f, 0.9f}, ItemTypes::HotDogBox);
    AddHandOverMark(boxes.GetObject());
    table.boxesProducer = boxes;
    return table;
}

DeliveryTableController& AddDeliveryTable(Structure& structure, Setting setting) {
    const Vec3 sellerPlace{0.7f, 0, -1.2f};
    // AddStation asks for a model by level alone, so the setting is bound here.
    const auto modelAt = [=](int level) { return Models::DriveThroughCounter(setting, level); };
    const auto [table, upgraded] = AddStation<DeliveryTableController>(structure, {3, 1, 1.1f}, modelAt);
    SceneObject& counter = table.GetObject();
    AddEmployee(upgraded, sellerPlace, Models::Person::Cashier, 0);
    table.interactionPointController = AddInteractionPoint(counter, sellerPlace);
    // Needs the id that AddStation has copied from the unlock: the pile goes by the same id as the
    // counter.
    table.moneyProducerController = AddMoneyPile(counter, {2.5f, 0, -1.1f}, table.structureId, setting, 20);
    // The cars stop on the far side of the counter from the seller, at z 2.5 against -1.2.
    table.firstCarPosition = counter.AddChild("FirstCar", {0, 0, DriveThroughLaneOffset});
    table.secondCarPosition = counter.AddChild("SecondCar", {-CarQueuePitch, 0, DriveThroughLaneOffset});
    table.maxQueue = 3;
    table.counterTablePosition = counter.AddChild("Order", {0, 2.2f, DriveThroughLaneOffset});
    table.hotDogsSprite = Picture::Load("Items/HotDogBox");

    auto& boxes =
        AddItemGrid(counter, Models::DriveThroughBoxesPoint, HotDogBox(), Models::HotDogBoxSize, {2, 1}, 10);
    ServeFrom(boxes, {-0.3f, 0, -1.05f});
    AddStacker(boxes.GetObject(), {2.4f, 0.9f}, boxes, ItemTypes::HotDogBox);
    table.boxesProducer = boxes;
    return table;
}

} // namespace Content::Templates
