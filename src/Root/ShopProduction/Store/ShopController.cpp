/*
 * Gives customers their tasks in the shop, either goods from a table or hot dogs.
 * TryGetShopAccessTask checks the queue, the cashier and the shop's state in turn, picks a kind of
 * task and books it. Booked tasks stay in _activeTasks until their OnComplete event removes them,
 * and both the queue limit and the choice of tables are worked out from that list. Tables add
 * themselves through RegisterTable.
 */
#include "Root/ShopProduction/Store/ShopController.h"

#include "Root/KitchenProduction/GrillController.h"
#include "Root/Npc/Customer/Tasks/CustomerHotDogsTask.h"
#include "Root/Npc/Customer/Tasks/CustomerProductShopTask.h"
#include "Root/ShopProduction/Store/ProductTableController.h"
#include "Root/ShopProduction/Store/StoreCashierController.h"
#include "Root/Train/ShopTrainController.h"
#include "TarvexSdk/Metrics/MetricsManager.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::ShopProduction::Store {

using namespace Npc::Customer::Tasks;
using TarvexSdk::ListExtensions::RandomOrDefault;

namespace {

// Returns a null pointer constant so that callers can return the refusal directly as an empty
// TaskPtr. A refused train also leaves a metric and an error, while a refused ordinary customer is
// just logged.
std::nullptr_t Refuse(bool isTrain, std::string_view why, const char* reason) {
    Log::Info(why);
    if (isTrain) {
        TarvexSdk::Metrics::MetricsManager::AddEvent(reason);
        Log::Error("Train", reason);
    }
    return nullptr;
}

} // namespace

void ShopController::Start() {
    // Inactive grills are collected too, because HaveHotDogsTask tests their state at each call
    // and so notices one that is switched on later.
    const auto grills = Scenes::FindAll<KitchenProduction::GrillController>(Inactive::Include);
    _grillControllers.assign(grills.begin(), grills.end());
    const auto* tutorial = Train::ShopTrainController::Find();
    _isActive = !tutorial || tutorial->IsTrainPassed();
}

void ShopController::RegisterTable(ProductTableController& table) {
    _tableControllers.emplace_back(table);
}

bool ShopController::HaveHotDogsTask() const {
    return std::ranges::any_of(_grillControllers,
                               [](const auto& grill) { return grill->IsActiveAndEnabled(); });
}

std::vector<Ref<ProductTableController>> ShopController::GetFreeTables() const {
    return Filtered(_tableControllers, [&](const auto& table) {
        const auto isHeadingThere = [&](const TaskPtr& task) {
            const auto* visit = dynamic_cast<const CustomerProductShopTask*>(task.get());
            return visit && visit->State == CustomerProductShopTaskState::GoToTable &&
                   visit->ProductTableController == table;
        };
        // Customers still on their way are counted, not those already at the table. A table with 3
        // slots is free with 2 customers heading there and drops out with the third.
        return std::ranges::count_if(_activeTasks, isHeadingThere) < std::ssize(table->slots);
    });
}

ShopController::TaskPtr ShopController::TryGetShopAccessTask(bool isTrain) {
    // With a maxQueue of 5, a request passes this check while 4 tasks are active and fails at 5.
    if (std::ssize(_activeTasks) >= storeCashierController->maxQueue)
        return Refuse(isTrain, "Shop active task count more than max queue",
                      "ShopController_TryGetTrainTask_MaxQueueReached");
    if (!storeCashierController->GetObject().IsActive())
        return Refuse(isTrain, "Shop is not active in hierarchy",
                      "ShopController_TryGetTrainTask_CashierNotActive");
    if (!_isActive && !isTrain) {
        Log::Info("Shop _isActive = false");
        return nullptr;
    }
    if (!CanAssignTask())
        return Refuse(
            isTrain, fmt::format("Have no free tasks in shop, free tables count: {}", GetFreeTables().size()),
            "ShopController_TryGetTrainTask_NoFreeTasks");
    // Without a usable grill, goods are chosen whenever there is a product task. When both kinds
    // are possible, each has an even chance.
    const bool wantsGoods = HaveProductTask() && (!HaveHotDogsTask() || Random::Index(2) == 0);
    return Book(wantsGoods ? CreateProductTask() : CreateHotDogsTask());
}

ShopController::TaskPtr ShopController::CreateProductTask() {
    const auto freeTables = GetFreeTables();
    const auto stocked =
        Filtered(freeTables, [](const auto& table) { return table->GetProductsCount() > 0; });
    // Tables with stock are preferred, but an empty one will do. The slot booked there then makes
    // the warehouse workspace put that table first.
    const auto table = RandomOrDefault(stocked.empty() ? freeTables : stocked);
    std::vector<ProductTableSlot*> freeSlots;
    for (ProductTableSlot& slot : table->slots)
        if (slot.isFree)
            freeSlots.push_back(&slot);

    const auto task = std::make_shared<CustomerProductShopTask>();
    task->ShopController = this;
    task->ProductTableController = table;
    task->CustomerWaitSlot = RandomOrDefault(freeSlots);
    // Booked at once, so that the next customer is not given the same slot.
    task->CustomerWaitSlot->isFree = false;
    return task;
}

ShopController::TaskPtr ShopController::CreateHotDogsTask() {
    const auto task = std::make_shared<CustomerHotDogsTask>();
    task->ShopController = this;
    task->ShopEntryPoint = shopEntryPoint;
    task->HotDogsCount = Random::Between(1, 3);
    return task;
}

ShopController::TaskPtr ShopController::Book(TaskPtr task) {
    // The handler keeps a copy of the id, not the task: a shared pointer held by the task's own
    // event would keep the task alive.
    task->OnComplete.Add(this, [this, id = task->Id] { CompleteTask(id); });
    return _activeTasks.emplace_back(std::move(task));
}

void ShopController::CompleteTask(const std::string& taskId) {
    std::erase_if(_activeTasks, [&](const TaskPtr& task) { return task->Id == taskId; });
}

} // namespace Root::ShopProduction::Store
