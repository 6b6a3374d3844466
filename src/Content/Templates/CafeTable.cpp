/*
 * Furnishes a structure's area with a table, two chairs, a place for food and a place for
 * leftovers, and ties them together in one table controller. Food arrives through the stacker into
 * the grid, and leftovers leave through the dispenser.
 */
#include "Content/Templates/CafeTable.h"

#include "Content/Models/Diner.h"
#include "Content/Models/Placing.h"
#include "Content/Templates/Effects.h"
#include "Content/Templates/Items.h"
#include "Content/Templates/Production.h"
#include "Root/Cafe/CafeTableController.h"
#include "Root/Common/ItemTypes.h"

namespace Content::Templates {

using namespace Root::Cafe;

namespace {

/// `side` is -1 for the west and 1 for the east.
CafeTableSeatPlaceController& AddChair(SceneObject& table, float side, Setting setting) {
    // The west chair is turned by 90 and the east one by -90, so they face each other. Multiplying
    // the chair's point by `side` mirrors it through the table's middle.
    const Vec3 facing{0, -90 * side, 0};
    SceneObject& chair =
        Models::AddModel(table, Models::CafeChair(setting), Models::CafeChairPoint * side, facing);
    auto& seat = chair.Add<CafeTableSeatPlaceController>();
    seat.seatPosition = chair;
    seat.rotationWhenFree = facing;
    // A dirty seat is turned a further 50 degrees the same way: 140 in the west, -140 in the east.
    seat.rotationWhenDirty = facing - Vec3(0, 50 * side, 0);
    return seat;
}

} // namespace

void AddCafeTable(Structure& structure, CafeZoneController& zone, Setting setting) {
    using Models::CafeTableTopPoint;
    SceneObject& object =
        AddSolid(Models::AddModel(structure.Area(), Models::CafeTable(setting)), {1.1f, 1, 1.1f});
    auto& table = object.Add<CafeTableController>();
    table.structureId = structure.Unlock().structureId;
    table.cafeZone = zone;
    table.seats = {AddChair(object, -1, setting), AddChair(object, 1, setting)};

    // Room for the largest order of both, or one of them would never have empty hands.
    table.foodProducer =
        AddItemGrid(object, CafeTableTopPoint, Items::HotDog(), Models::HotDogSize, {1, 3}, 8);
    // Takes the grid made just above, so `foodProducer` must be set first.
    auto& stacker =
        AddStacker(object.AddChild("Diners"), {3, 1}, *table.foodProducer, Root::ItemTypes::HotDog);
    // Neither the player nor a worker may put food down here.
    stacker.canPlayerPut = false;
    stacker.canWorkerPut = false;

    const Vec3 aside{0.32f, 0, 0};
    auto& plates =
        AddItemPlaces(object, {CafeTableTopPoint - aside, CafeTableTopPoint + aside}, Items::Leftovers());
    ServeFrom(plates, {0, 0, -1.05f});
    AddDispenser(object.AddChild("Clearing"), {2, 2.2f}, plates, Root::ItemTypes::FoodTrash);
    table.trashProducer = plates;
    // The lambda refers to the producer itself, not to a local copy, so it stays valid after this
    // function returns.
    AddSparkleWhenCleaned(object, CafeTableTopPoint, [&plates] { return !plates.IsEmpty(); });
}

} // namespace Content::Templates
