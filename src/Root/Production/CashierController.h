#pragma once

#include "Root/Production/CashierDesk.h"

#include <memory>

namespace Root::Production {

/// A line of customers before a counter. While the counter is manned, the first of them is handled once in
/// every `Speed` seconds of the structure's level.
template <class TTask>
class CashierController : public CashierDesk {
public:
    using TaskPtr = std::shared_ptr<TTask>;

    /// Front first.
    const std::vector<TaskPtr>& CurrentCustomers() const { return _currentCustomers; }
    /// The customer who is being served, or none.
    const TaskPtr& CurrentCustomerTask() const { return _currentCustomerTask; }
    int GetCurrentCustomersCount() const final { return int(_currentCustomers.size()); }

    /// The room is for the caller to check.
    void AddToQueue(TaskPtr task) { _currentCustomers.push_back(std::move(task)); }

    /// Ends the sale: the register rings, and the served customer leaves the line.
    void CompleteCurrentTask() {
        RingUp();
        RemoveFirst(_currentCustomers, std::exchange(_currentCustomerTask, nullptr));
    }

protected:
    /// Called in every frame for everyone in the line.
    virtual void MoveCustomerAndRotate(TTask& task, Vec3 position, Vec3 lookAtPosition) = 0;
    virtual bool CanHandleTaskWithoutCashier(const TTask&) const { return false; }
    /// Called once for each customer.
    virtual void OnNewCustomerComeCloseToCashier(TTask&) {}
    virtual Vec3 GetCustomerPosition(const TTask& task) const = 0;
    /// Serves the customer and calls `CompleteCurrentTask`, or leaves them to be handled again.
    virtual void HandleFirstCustomer(const TaskPtr& task) = 0;

    void Update() override {
        for (int place = 0; place < GetCurrentCustomersCount(); ++place)
            MoveCustomerAndRotate(*_currentCustomers[std::size_t(place)], PlaceAt(place), LookPointAt(place));
        if (!_currentCustomerTask && !_currentCustomers.empty()) {
            _currentCustomerTask = _currentCustomers.front();
            _timeLeft.Reset();
        }
        if (_currentCustomerTask && IsAtCounter(GetCustomerPosition(*_currentCustomerTask)))
            Serve(_currentCustomerTask);
    }

private:
    /// Holds the task itself, since the sale takes it out of the line.
    void Serve(TaskPtr task) {
        if (std::exchange(_lastCustomerTask, task) != task)
            OnNewCustomerComeCloseToCashier(*task);
        const bool canServe = interactionPointController->IsActive() || CanHandleTaskWithoutCashier(*task);
        if (canServe && CurrentUpgrade() && _timeLeft.Tick(CurrentUpgrade()->Speed))
            HandleFirstCustomer(task);
    }

    std::vector<TaskPtr> _currentCustomers;
    TaskPtr _currentCustomerTask;
    TaskPtr _lastCustomerTask;
    Timer _timeLeft;
};

} // namespace Root::Production
