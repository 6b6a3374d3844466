#include "Root/KitchenProduction/KitchenWorkerWorkspace.h"

#include "Root/Common/ItemTypes.h"
#include "Root/KitchenProduction/KitchenController.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsBoxesWorkerTask.h"
#include "Root/Npc/Worker/Tasks/MoveHotDogsWorkerTask.h"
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

bool KitchenWorkerWorkspace::CanHandleGrills(const Workers& workers) const {
    return !WithRoomFor(workers, ItemTypes::HotDog).empty() && !StockedGrills().empty();
}

bool KitchenWorkerWorkspace::CanHandleBoxes(const Workers& workers) const {
    return !WithRoomFor(workers, ItemTypes::HotDogBox).empty() && HasBoxes();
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

void KitchenWorkerWorkspace::AssignGrillTasks(const Workers& workers) const {
    const auto openTargets =
        Filtered(_kitchen->hotDogsTargets, [](const auto& target) { return target->GetObject().IsActive(); });
    const auto task = std::make_shared<MoveHotDogsWorkerTask>();
    task->Grill = TarvexSdk::ListExtensions::RandomOrDefault(StockedGrills());
    task->Target = MinBy(openTargets, [](const auto& target) { return target->GetUsedSpace(); })->GetObject();
    Nearest(WithRoomFor(workers, ItemTypes::HotDog), task->Grill->Position())->AddTasks(true, task);
}

void KitchenWorkerWorkspace::AssignBoxesTasks(const Workers& workers) const {
    const auto task = std::make_shared<MoveHotDogsBoxesWorkerTask>();
    task->BoxingTable = _kitchen->boxingTableController;
    task->DeliveryTable = _kitchen->deliveryTableController;
    Nearest(WithRoomFor(workers, ItemTypes::HotDogBox), task->BoxingTable->boxesProducer->Position())
        ->AddTasks(true, task);
}

} // namespace Root::KitchenProduction
