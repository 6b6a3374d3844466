/*
 * Walks a customer to its slot at a product table, tries for an item until it gets one, then
 * queues it at the cashier until the task is marked as paid. While it stands in line, it is turned
 * smoothly towards the cashier.
 */
#include "Root/Npc/Customer/States/CustomerShopState.h"

#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Worker/WorkerCarryController.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/ShopController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"

namespace Root::Npc::Customer::States {

using Tasks::CustomerProductShopTask;
using enum Tasks::CustomerProductShopTaskState;

void CustomerShopState::Enter(CustomerProductShopTask& task) {
    Customer().IsVisitedShop = true;
    Customer().MoveToTarget(task.CustomerWaitSlot->pickupPoint->Position());
}

void CustomerShopState::Step(CustomerProductShopTask& task, float timeFromLastStep) {
    if (task.State == GoToTable && IsReached())
        TryTakeProduct(task);
    if (task.State != WaitForCashier)
        return;
    if (task.IsPayed)
        Finish(task);
    else if (IsReached())
        TurnTowards(task.ShopController->storeCashierController->Position(), timeFromLastStep);
}

void CustomerShopState::TryTakeProduct(CustomerProductShopTask& task) {
    SceneObject* product = task.ProductTableController->TryTakeItem();
    // With nothing to take, the state stays GoToTable and the slot stays occupied, so the next
    // step tries again.
    if (!product)
        return;
    Customer().CarryController().Add(ItemTypes::Product, *product, true);
    task.State = WaitForCashier;
    task.ShopController->storeCashierController->AddToQueue(CurrentTask());
    task.CustomerWaitSlot->isFree = true;
}

void CustomerShopState::TurnTowards(Vec3 point, float seconds) {
    const Quat from = Customer().Rotation();
    const Quat goal = LookRotation(Flat(point - Customer().Position()));
    // A quaternion and its negative are the same rotation; taking the one nearer to the start
    // makes the blend turn the short way.
    const Quat nearGoal = dot(from, goal) < 0 ? -goal : goal;
    // A step of 0.02 s covers a tenth of the blend, and one of 0.2 s or more lands on the goal.
    // Blending shortens the quaternion, hence the normalize.
    Customer().GetObject().SetRotation(glm::normalize(glm::lerp(from, nearGoal, Clamp01(seconds * 5))));
}

} // namespace Root::Npc::Customer::States
