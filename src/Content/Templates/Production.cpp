/*
 * Builds the places where goods and money are made, stored, handed over and thrown away. A
 * producer, either a grid or a list of fixed places, comes first. Dispensers and stackers are
 * triggers that refer to an existing producer, so one that fills it and one that empties it can
 * share the same stock. Money piles are grids too, filled from a banknote template. ServeFrom is
 * applied to a finished producer, as it works from where the items already lie.
 */
#include "Content/Templates/Production.h"

#include "Content/Models/Items.h"
#include "Content/Models/Markers.h"
#include "Content/Models/Placing.h"
#include "Content/Models/Street.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Root/Production/Dispenser.h"

namespace Content::Templates {

using namespace Root::Production;
namespace Palette = Models::Palette;

namespace {

// Runs for each banknote made from the template in AddPile. The collider is a trigger, so that a
// pile never stands in anyone's way.
void BuildBanknote(SceneObject& note, Setting setting) {
    note.SetTag(Root::Tags::Dollar).Add<MeshRenderer>(Models::Banknote(setting));
    note.Add<Collider>().SetBox(Models::BanknoteSize).SetTrigger(true);
    auto& dollar = note.Add<DollarController>();
    dollar.minHeight = 1.2f;
    dollar.maxHeight = 2.4f;
    dollar.minWidth = -1.1f;
    dollar.maxWidth = 1.1f;
    dollar.minRotation = -380;
    dollar.maxRotation = 380;
    dollar.minDelay = 0;
    dollar.maxDelay = 0.15f;
    dollar.minDuration = 0.22f;
    dollar.maxDuration = 0.36f;
    dollar.minScale = 0.3f;
    dollar.maxScale = 0.45f;
}

} // namespace

// Only the height of `itemSize` is used here: for an item 0.2 high, Base goes 0.1 below
// `position`. Columns and rows are 0.04 apart, while layers touch. Base is a child of the grid's
// object and moves along with it, which ServeFrom has to undo.
ProducerGrid& AddItemGrid(SceneObject& parent, Vec3 position, Template item, Vec3 itemSize,
                          glm::ivec2 gridSize, int capacity) {
    auto& grid = parent.AddChild("Grid", position).Add<ProducerGrid>();
    // A grid puts the origin of an item in the middle of its cell, and the models lie on theirs.
    grid.ProduceLocation = grid.GetObject().AddChild("Base", {0, -itemSize.y / 2, 0});
    grid.Model = std::move(item);
    grid.GridSize = gridSize;
    grid.maxCapacity = capacity;
    grid.intervalBetweenObjects = {0.04f, 0, 0.04f};
    return grid;
}

// The object is added without an offset or a turn, and that is what makes its slots local to the
// parent as well. Moving it breaks this unless the slots are shifted, as ServeFrom does.
ProducerFixed& AddItemPlaces(SceneObject& parent, std::vector<Vec3> places, Template item) {
    auto& producer = parent.AddChild("Places").Add<ProducerFixed>();
    producer.slots = std::move(places);
    producer.defaultModel = std::move(item);
    return producer;
}

void AddDispenser(SceneObject& object, Vec2 size, Producer& producer, std::string itemType) {
    auto& dispenser = AddTrigger(object, size).Add<Dispenser>();
    dispenser.canPlayerTake = true;
    dispenser.canWorkerTake = true;
    dispenser.producer = producer;
    dispenser.productType = std::move(itemType);
}

StackerController& AddStacker(SceneObject& object, Vec2 size, Producer& producer, std::string itemType) {
    auto& stacker = AddTrigger(object, size).Add<StackerController>();
    stacker.producer = producer;
    stacker.productType = std::move(itemType);
    return stacker;
}

void ServeFrom(ProducerGrid& producer, Vec3 spot) {
    // Has to be read before the object moves, because Base would be carried along. Setting it
    // again afterwards leaves the items in place and moves just the point that workers walk to.
    const Vec3 base = producer.GetProduceLocation();
    producer.GetObject().SetLocalPosition(spot);
    producer.ProduceLocation->SetPosition(base);
}

void ServeFrom(ProducerFixed& producer, Vec3 spot) {
    // Shifts each slot by the opposite of the coming move. With the object at the origin and a
    // spot of {0, 0, -1}, a slot at {0, 0.5, 0} becomes {0, 0.5, 1}, the same point in the parent.
    // This must precede the move, or the difference would be zero, and it relies on the object
    // being neither turned nor scaled.
    for (Vec3& place : producer.slots)
        place += producer.GetObject().LocalPosition() - spot;
    producer.GetObject().SetLocalPosition(spot);
}

// The scale is what gives the mark its size. A caller who sets a local scale replaces these
// factors and does not multiply them.
SceneObject& AddHandOverMark(SceneObject& parent, Vec3 position) {
    return Models::AddFlatModel(parent, Models::CornerMarks(), position, Palette::Orange)
        .SetLocalScale({0.8f, 1, 0.6f});
}

namespace {

// Shared by both kinds of pile, which differ in pad, stacks and capacity. The pile sits on
// `object` itself and its grid on a child, so the grid can be turned without the pad.
MoneyProducerController& AddPile(SceneObject& object, std::string id, Setting setting, int banknoteValue,
                                 glm::ivec2 stacks, int capacity) {
    auto& pile = object.Add<MoneyProducerController>();
    pile.id = std::move(id);
    pile.generateObjectPerMoneyCount = banknoteValue;
    // The setting is captured by value, since banknotes are still made long after this call has
    // returned.
    pile.dollarTemplate = {"Banknote", [setting](SceneObject& note) { BuildBanknote(note, setting); }};
    // The template has to be filled in by now, because the grid receives a copy of it.
    pile.producer =
        AddItemGrid(object, {0, 0.04f, 0}, pile.dollarTemplate, Models::BanknoteSize, stacks, capacity);
    return pile;
}

} // namespace

// Six stacks and 36 banknotes make six layers. At the default value of 5, a full pile stands for
// 180.
MoneyProducerController& AddMoneyPile(SceneObject& parent, Vec3 position, std::string id, Setting setting,
                                      int banknoteValue) {
    SceneObject& object = parent.AddChild("MoneyPile", position);
    Models::AddFlatModel(object, Models::MoneyPad(setting));
    return AddPile(object, std::move(id), setting, banknoteValue, {2, 3}, 36);
}

// Two stacks and 24 banknotes make twelve layers, twice as high as the wide pile, and stand for
// 120.
MoneyProducerController& AddNarrowMoneyPile(SceneObject& parent, Vec3 position, std::string id,
                                            Setting setting) {
    SceneObject& object = parent.AddChild("MoneyPile", position);
    Models::AddFlatModel(object, Models::NarrowMoneyPad(setting));
    auto& pile = AddPile(object, std::move(id), setting, 5, {1, 2}, 24);
    // Turned, so that the banknotes lie side by side with their long sides north and south.
    pile.producer->GetObject().SetLocalEuler({0, 90, 0});
    return pile;
}

InteractionPointController& AddInteractionPoint(SceneObject& parent, Vec3 position) {
    SceneObject& object = AddTrigger(parent.AddChild("InteractionPoint", position), {1.1f, 1.1f});
    // Pitched by 90 degrees, as a sprite would otherwise stand upright, and raised a little so
    // that it does not lie in the plane of the ground.
    object.AddChild("Mark", {0, 0.06f, 0}, {90, 0, 0})
        .Add<SpriteRenderer>(Picture::Load("Marks/Stand"), Vec2(1.4f));
    auto& point = object.Add<InteractionPointController>();
    point.activeColor = Color::Hex(0x62f07f);
    return point;
}

// The yaw turns the model and its solid box alone. The trigger, the mouth and the marker keep to
// the parent's axes.
TrashController& AddBin(SceneObject& parent, Vec3 position, float yaw) {
    SceneObject& object = AddTrigger(parent.AddChild("Bin", position), {2.2f, 2.2f});
    AddSolid(Models::AddModel(object, Models::Bin(), {}, {0, yaw, 0}), {0.7f, 1, 0.7f});
    auto& bin = object.Add<TrashController>();
    bin.delayBetweenTakeItem = 0.25f;
    // Lies 0.4 below the opening, so that what is thrown in ends up inside the bin and not on its
    // rim.
    bin.trashTarget = object.AddChild("Mouth", Models::BinMouthPoint - Vec3(0, 0.4f, 0));
    bin.interactionPoint =
        Models::AddFlatModel(object, Models::CornerMarks(), {}, Palette::Yellow).SetActive(false);
    return bin;
}

} // namespace Content::Templates
