#pragma once

#include "Engine/Scene/Marks.h"
#include "Root/Prelude.h"

#include <memory>

namespace Root::Production {

/// A line of customers that hands the first of them to its owner as soon as the owner takes them.
template <class TTask>
class CustomerQueueController : public Component {
public:
    using TaskPtr = std::shared_ptr<TTask>;

    int maxQueue = 5;
    /// Front first.
    std::vector<Ref<SceneObject>> positions;
    bool drawPoint = false;

    const std::vector<TaskPtr>& CurrentCustomers() const { return _currentCustomers; }
    void AddToQueue(TaskPtr task) { _currentCustomers.push_back(std::move(task)); }
    /// Below 0 when more have joined than there are places.
    int GetFreeSpace() const {
        return std::min(maxQueue, int(positions.size())) - int(_currentCustomers.size());
    }

protected:
    /// Asked in every frame for the first customer, who leaves the line on true.
    virtual bool TryHandleCustomer(const TaskPtr& task) = 0;
    /// Called in every frame for everyone who has a place.
    virtual void MoveCustomerAndRotate(TTask& task, Vec3 position, Quat rotation) = 0;

private:
    void Update() override {
        for (std::size_t i = 0; i < std::min(positions.size(), _currentCustomers.size()); ++i)
            MoveCustomerAndRotate(*_currentCustomers[i], positions[i]->Position(), positions[i]->Rotation());
        if (!_currentCustomers.empty() && TryHandleCustomer(TaskPtr(_currentCustomers.front())))
            _currentCustomers.erase(_currentCustomers.begin());
    }

    void DrawMarks(Engine::Marks& marks) const override {
        if (drawPoint)
            for (const auto& place : positions)
                marks.Sphere(place->Position(), 0.1f, Colors::Green);
    }

    std::vector<TaskPtr> _currentCustomers;
};

} // namespace Root::Production
