/*
 * Takes customers into the toilet zone and shares out its stalls. TryGetAccessTask gives out a
 * task while the queue has room, the queue later passes that task to TryAssignToiletStall, and
 * CompleteTask drops it and tags the customer, whom CanHandleCustomer then refuses. Update shows
 * the goal arrow while every stall is dirty.
 */
#include "Root/ToiletProduction/ToiletController.h"

#include "Root/ToiletProduction/ToiletQueueController.h"
#include "Root/ToiletProduction/ToiletStallController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "TarvexSdk/Scripts/ListExtensions.h"

namespace Root::ToiletProduction {
namespace {

constexpr std::string_view VisitedTag = "visited-toilet";
constexpr std::string_view GoalType = "Toilet";

} // namespace

void ToiletController::RegisterToiletStall(ToiletStallController& stall) {
    _stalls.emplace_back(stall);
}

bool ToiletController::CanAssignTask() const {
    return toiletQueue->GetObject().IsActive() && toiletQueue->GetFreeSpace() >= 0;
}

bool ToiletController::CanHandleCustomer(const Npc::Customer::CustomerController& customer) const {
    return !Contains(customer.Tags(), VisitedTag);
}

Production::CustomerLogic::CustomerTaskPtr ToiletController::TryGetAccessTask() {
    if (toiletQueue->GetFreeSpace() <= 0 || !toiletQueue->GetObject().IsActive())
        return nullptr;
    const auto task = std::make_shared<ToiletTask>();
    task->ToiletEntryPoint = GetEntryPoint();
    task->ToiletController = this;
    task->QueueController = toiletQueue;
    return _activeTasks.emplace_back(task);
}

SceneObject& ToiletController::GetEntryPoint() const {
    return *toiletQueue->positions.back();
}

// Stall and task refer to each other from here on, and Busy keeps the stall from being drawn
// again. False means that the task already has a stall or that none is free.
bool ToiletController::TryAssignToiletStall(const std::shared_ptr<ToiletTask>& task) {
    if (task->ToiletStallController)
        return false;
    const auto stall = TarvexSdk::ListExtensions::RandomOrDefault(Filtered(_stalls, [](const auto& each) {
        return each->GetObject().IsActive() && each->Status == ToiletStallStatus::Free;
    }));
    if (!stall)
        return false;
    stall->Status = ToiletStallStatus::Busy;
    stall->CurrentTask = task;
    task->ToiletStallController = stall;
    return true;
}

void ToiletController::CompleteTask(const ToiletTask& task) {
    // Tagged before the erase, since the list may hold the last pointer that keeps the task alive.
    task.CustomerController->AssignTag(VisitedTag);
    std::erase_if(_activeTasks, [&](const auto& active) { return active.get() == &task; });
}

void ToiletController::Update() {
    // all_of is true for an empty list, so the first test keeps the arrow away until a stall has
    // registered.
    const bool allDirty =
        !_stalls.empty() && std::ranges::all_of(_stalls, [](const auto& stall) { return stall->IsDirty(); });
    // Goes on only when the answer has changed, so the goal is set or cleared once per change and
    // not in every frame.
    if (std::exchange(_isTargetDirectionActive, allDirty) == allDirty)
        return;
    auto& goal = UI::SceneUI::TargetDirectionUIController::Instance();
    if (allDirty)
        goal.SetTarget(*arrowTarget, GoalType, "", 1);
    else
        goal.ClearTarget(GoalType);
}

} // namespace Root::ToiletProduction
