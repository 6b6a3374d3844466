/*
 * Hands out at most one job per call: hot dogs from a stocked grill to a target, or boxes from the
 * boxing table to the delivery table. Each kind must first have a worker who can carry it, goods
 * to carry and room at the far end, with loads under way counted in. A weighted draw then picks
 * among the kinds that pass, and the nearest able worker gets the task. The task lists feed the
 * next count of room.
 */
#include "Root/KitchenProduction/KitchenWorkerWorkspace.h"

#include "Root/Common/ItemTypes.h"
#include "Root/KitchenProduction/KitchenController.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsBoxesWorkerTask.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::KitchenProduction {

using namespace Npc::Worker::Tasks;
using Npc::Worker::WorkerController;

namespace {

/// How many of the type a worker could bring at once: what it can pick up, and what it kept from a job that
/// the target would not take.
int LoadOf(const WorkerController& worker, std::string_view itemType) {
    // Empty hands pass the check, as `all_of` is true for an empty list. With room for 3 more and
    // 2 of the type in hand the load is 5; a single item of another type makes it 0.
    const auto& carried = worker.CarryController().CarryObjects();
    const bool carriesOnlyThat =
        std::ranges::all_of(carried, [&](const auto& item) { return item.Type == itemType; });
    return carriesOnlyThat ? worker.RoomFor(itemType) + int(carried.size()) : 0;
}

KitchenWorkerWorkspace::Workers ThatCanCarry(const KitchenWorkerWorkspace::Workers& workers,
                                             std::string_view itemType) {
    return Filtered(workers, [&](const auto& worker) { return LoadOf(*worker, itemType) > 0; });
}

int MostLoadOf(const KitchenWorkerWorkspace::Workers& workers, std::string_view itemType) {
    int load = 0;
    for (const auto& worker : workers)
        load = std::max(load, LoadOf(*worker, itemType));
    return load;
}

} // namespace

std::vector<Ref<GrillController>> KitchenWorkerWorkspace::StockedGrills() const {
    return Filtered(_kitchen->grills, [](const auto& grill) {
        return grill->IsActiveAndEnabled() && !grill->producer->IsEmpty();
    });
}

bool KitchenWorkerWorkspace::HasBoxes() const {
    return !_kitchen->boxingTableController->boxesProducer->IsEmpty();
}

Ref<Production::Producer> KitchenWorkerWorkspace::ChooseTarget(const Workers& workers) const {
    const int load = MostLoadOf(workers, ItemTypes::HotDog);

    // Nobody is sent with a load that the target has no room for: it would only be carried back.
    const auto canTakeALoad = [&](const auto& target) {
        // Each task under way to the target is reckoned at the present largest load. With a load
        // of 4 and one such task, the target needs 8 free places.
        const auto loadsUnderWay = std::ranges::count_if(
            _grillTasks, [&](const auto& task) { return task->Target.Get() == &target->GetObject(); });
        return target->GetObject().IsActive() && target->GetFreeSpace() >= (loadsUnderWay + 1) * load;
    };
    return MinBy(Filtered(_kitchen->hotDogsTargets, canTakeALoad),
                 [](const auto& target) { return target->GetUsedSpace(); });
}

bool KitchenWorkerWorkspace::CanHandleGrills(const Workers& workers) const {
    // Without the check for carriers the load could be 0, and `ChooseTarget` would then accept
    // even a full target.
    return !ThatCanCarry(workers, ItemTypes::HotDog).empty() && !StockedGrills().empty() &&
           ChooseTarget(workers);
}

bool KitchenWorkerWorkspace::CanHandleBoxes(const Workers& workers) const {
    const auto carriers = ThatCanCarry(workers, ItemTypes::HotDogBox);
    // Carriers hold nothing but boxes, if anything, so whatever they kept is work even when the
    // table is empty.
    const bool isKeptByAny = std::ranges::any_of(
        carriers, [](const auto& worker) { return worker->CarryController().HaveCarryObjects(); });
    if (carriers.empty() || !(HasBoxes() || isKeptByAny))
        return false;
    // Nor is anyone sent to a drive-through that could not take the load.
    const Production::Producer& hatch = *_kitchen->deliveryTableController->boxesProducer;
    // No more is reckoned than lies ready: a worker who could bring 4 counts as 2 when 2 boxes are
    // there. The floor of 1 serves boxes kept in hand while the table is empty; a load of 0 would
    // fit a full hatch. With one task under way, a load of 2 needs 4 free places.
    const int load = std::min(MostLoadOf(carriers, ItemTypes::HotDogBox),
                              std::max(1, _kitchen->boxingTableController->boxesProducer->GetUsedSpace()));
    return _kitchen->deliveryTableController->GetObject().IsActive() &&
           hatch.GetFreeSpace() >= (int(_boxTasks.size()) + 1) * load;
}

void KitchenWorkerWorkspace::AssignTasks(Workers freeWorkers) {
    // The lots are the odds. When both kinds can be done, the draw is from 1 to 3: 1 and 2 mean
    // grills, 3 means boxes. A kind that cannot be done has no lots and is never drawn.
    const int grillLots = CanHandleGrills(freeWorkers) ? 2 : 0;
    const int boxLots = CanHandleBoxes(freeWorkers) ? 1 : 0;
    if (grillLots + boxLots == 0)
        return;
    if (Random::Between(1, grillLots + boxLots) <= grillLots)
        AssignGrillTasks(freeWorkers);
    else
        AssignBoxesTasks(freeWorkers);
}

void KitchenWorkerWorkspace::AssignGrillTasks(const Workers& workers) {
    const auto task = std::make_shared<MoveHotDogsWorkerTask>();
    // `CanHandleGrills` must have passed for the same workers, as the grill, the target and the
    // worker are all used here without a check.
    task->Grill = TarvexSdk::ListExtensions::RandomOrDefault(StockedGrills());
    task->Target = ChooseTarget(workers)->GetObject();
    Nearest(ThatCanCarry(workers, ItemTypes::HotDog), task->Grill->Position())->AddTasks(true, task);
    KeepUntilComplete(this, _grillTasks, task);
}

void KitchenWorkerWorkspace::AssignBoxesTasks(const Workers& workers) {
    const auto task = std::make_shared<MoveHotDogsBoxesWorkerTask>();
    task->BoxingTable = _kitchen->boxingTableController;
    task->DeliveryTable = _kitchen->deliveryTableController;
    Nearest(ThatCanCarry(workers, ItemTypes::HotDogBox), task->BoxingTable->boxesProducer->Position())
        ->AddTasks(true, task);
    KeepUntilComplete(this, _boxTasks, task);
}

} // namespace Root::KitchenProduction
