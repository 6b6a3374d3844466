#include "Root/KitchenProduction/KitchenWorkerWorkspace.h"

#include "Root/Common/ItemTypes.h"
#include "Root/KitchenProduction/KitchenController.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsBoxesWorkerTask.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::KitchenProduction {

using namespace Npc::Worker::Tasks;

std::vector<Ref<GrillController>> KitchenWorkerWorkspace::StockedGrills() const {
    return Filtered(_kitchen->grills, [](const auto& grill) {
        return grill->IsActiveAndEnabled() && !grill->producer->IsEmpty();
    });
}

bool KitchenWorkerWorkspace::HasBoxes() const {
    return !_kitchen->boxingTableController->boxesProducer->IsEmpty();
}

Ref<Production::Producer> KitchenWorkerWorkspace::ChooseTarget(const Workers& workers) const {
    int load = 0;
    for (const auto& worker : workers)
        load = std::max(load, worker->RoomFor(ItemTypes::HotDog));

    // A worker waits at a full target for as long as it takes. If they all did, nobody would be left to carry
    // off the boxes or clear the tables, and it would stay full for ever.
    const auto canTakeALoad = [&](const auto& target) {
        const auto loadsUnderWay = std::ranges::count_if(
            _grillTasks, [&](const auto& task) { return task->Target.Get() == &target->GetObject(); });
        return target->GetObject().IsActive() && target->GetFreeSpace() >= (loadsUnderWay + 1) * load;
    };
    return MinBy(Filtered(_kitchen->hotDogsTargets, canTakeALoad),
                 [](const auto& target) { return target->GetUsedSpace(); });
}

bool KitchenWorkerWorkspace::CanHandleGrills(const Workers& workers) const {
    return !WithRoomFor(workers, ItemTypes::HotDog).empty() && !StockedGrills().empty() &&
           ChooseTarget(workers);
}

bool KitchenWorkerWorkspace::CanHandleBoxes(const Workers& workers) const {
    return !WithRoomFor(workers, ItemTypes::HotDogBox).empty() && HasBoxes() &&
           _kitchen->deliveryTableController->GetObject().IsActive();
}

void KitchenWorkerWorkspace::AssignTasks(Workers freeWorkers) {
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
    task->Grill = TarvexSdk::ListExtensions::RandomOrDefault(StockedGrills());
    task->Target = ChooseTarget(workers)->GetObject();
    Nearest(WithRoomFor(workers, ItemTypes::HotDog), task->Grill->Position())->AddTasks(true, task);
    KeepUntilComplete(this, _grillTasks, task);
}

void KitchenWorkerWorkspace::AssignBoxesTasks(const Workers& workers) const {
    const auto task = std::make_shared<MoveHotDogsBoxesWorkerTask>();
    task->BoxingTable = _kitchen->boxingTableController;
    task->DeliveryTable = _kitchen->deliveryTableController;
    Nearest(WithRoomFor(workers, ItemTypes::HotDogBox), task->BoxingTable->boxesProducer->Position())
        ->AddTasks(true, task);
}

} // namespace Root::KitchenProduction
