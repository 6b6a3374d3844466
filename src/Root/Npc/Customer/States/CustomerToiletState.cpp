/*
 * Takes a customer from the toilet's entry point through the queue to a stall, where it sits until
 * its time is served. The checks in Step are separate, so one step can pass through several
 * states. Sitting down switches physics off, and the end of the visit switches it on again before
 * the customer is sent on.
 */
#include "Root/Npc/Customer/States/CustomerToiletState.h"

#include "Root/Common/ItemTypes.h"
#include "Root/GasProduction/Helpers/AnimationHelper.h"
#include "Root/Npc/Worker/WorkerCarryController.h"
#include "Root/ToiletProduction/ToiletController.h"
#include "Root/ToiletProduction/ToiletQueueController.h"
#include "Root/ToiletProduction/ToiletStallController.h"

namespace Root::Npc::Customer::States {

using Tasks::CustomerToiletTask;
using enum Tasks::CustomerToiletTaskState;

void CustomerToiletState::Enter(CustomerToiletTask& task) {
    Customer().IsVisitedToilet = true;
    Customer().MoveToTarget(task.ToiletEntryPoint->Position());
}

void CustomerToiletState::Step(CustomerToiletTask& task, float timeFromLastStep) {
    // Refers to the task's own field, so a stall assigned while AddToQueue runs is seen further
    // down in the same step.
    const auto& stall = task.ToiletStallController;
    if (task.State == GoingToEntryPoint && IsReached()) {
        task.State = CashierState;
        task.QueueController->AddToQueue(CurrentTask());
    }
    if (task.State == CashierState && stall) {
        task.State = GoingToToilet;
        Customer().MoveToTarget(stall->shitPosition->Position());
    }
    if (task.State == GoingToToilet && IsReached()) {
        SitDown(*stall->shitPosition);
        task.State = MakingShit;
        FlushPaper(*stall->shitPosition);
    }
    if (task.State == MakingShit)
        Sit(task, timeFromLastStep);
}

void CustomerToiletState::SitDown(const SceneObject& seat) {
    CustomerController& customer = Customer();
    customer.StopMoving();
    customer.SetPhysicsActive(false);
    // IsSitting turns true when the glide to the seat ends, not when it starts.
    customer.Levitate(seat, true, 0.5f).OnComplete(&customer, [&customer] { customer.IsSitting = true; });
}

void CustomerToiletState::FlushPaper(const SceneObject& seat) {
    auto& stack = Customer().CarryController();
    // The limit is the number of objects in the hands, so no sheet of paper is held back by it.
    for (const auto& paper : stack.FreeObjects(ItemTypes::ToiletPaper, stack.GetObjectsCountInHands()))
        GasProduction::Helpers::AnimationHelper::ThrowAway(*paper.Item, seat.Position(), 1);
}

void CustomerToiletState::Sit(CustomerToiletTask& task, float seconds) {
    task.AlreadyShitTime += seconds;
    // Passes the share of the time served: 4 s of 10 give 0.4. The last step can pass slightly
    // more than 1, as the sum isn't clamped.
    task.ToiletStallController->ChangeShitProgress(task.AlreadyShitTime / task.ShitTime);
    if (task.AlreadyShitTime < task.ShitTime)
        return;
    Customer().SetPhysicsActive(true);
    Customer().IsSitting = false;
    task.ToiletStallController->EndShit();
    task.ToiletController->CompleteTask(task);
    Finish(task);
}

} // namespace Root::Npc::Customer::States
