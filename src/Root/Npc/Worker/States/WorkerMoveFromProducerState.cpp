#include "Root/Npc/Worker/States/WorkerMoveFromProducerState.h"

#include "Root/Production/Producer.h"

namespace Root::Npc::Worker::States {

using enum Tasks::MoveFromProducerTaskState;

void WorkerMoveFromProducerState::Enter(Job& task) {
    if (!TryGoToNextProducer(task))
        Finish();
}

void WorkerMoveFromProducerState::Step(Job& task, float) {
    if (task.State == GoingToTarget) {
        if (!IsCarrying())
            Finish();
    } else if (task.NextProducer->IsEmpty()) {
        Decide(task);
    } else if (task.State == GoingToProducer && IsReached(1)) {
        task.State = WaitForProducer;
        StopToLoad(task.ProductType);
    } else if (task.State == WaitForProducer && Worker().RoomFor(task.ProductType) <= 0) {
        Decide(task);
    }
}

bool WorkerMoveFromProducerState::TryGoToNextProducer(Job& task) {
    if (task.NextProducer)
        std::erase_if(task.Producers, [&](const auto& producer) {
            return producer == task.NextProducer || producer->IsEmpty();
        });
    task.NextProducer = Nearest(task.Producers, Worker().Position());
    if (!task.NextProducer)
        return false;
    task.State = GoingToProducer;
    Worker().MoveToTarget(task.NextProducer->GetProductionLocation());
    return true;
}

void WorkerMoveFromProducerState::Decide(Job& task) {
    Stack().AllowedToAddTypes.reset();
    if (Worker().RoomFor(task.ProductType) > 0 && TryGoToNextProducer(task))
        return;
    task.State = GoingToTarget;
    if (IsCarrying())
        WalkToDump(task.Target);
    else
        Finish();
}

} // namespace Root::Npc::Worker::States
