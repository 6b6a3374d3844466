#pragma once

#include "Root/Npc/Customer/Tasks/CustomerCafeTask.h"

namespace Root::Cafe {

enum class CafeTableSeatPlaceStatus { Free, Dirty, Busy, Reserved };

/// A chair of a cafe table. It stands askew until the table has been cleared.
class CafeTableSeatPlaceController : public Component {
public:
    using TaskPtr = std::shared_ptr<Npc::Customer::Tasks::CustomerCafeTask>;

    Ref<SceneObject> seatPosition;
    /// Local Euler angles.
    Vec3 rotationWhenDirty{0};
    Vec3 rotationWhenFree{0};

    CafeTableSeatPlaceStatus Status() const { return _status; }
    /// Of the customer who had the seat last.
    const TaskPtr& CurrentCustomerTask() const { return _currentCustomerTask; }

    void ReserveSpace(TaskPtr task) {
        _currentCustomerTask = std::move(task);
        _status = CafeTableSeatPlaceStatus::Reserved;
    }

    void ChangeState(CafeTableSeatPlaceStatus status) {
        _status = status;
        if (status == CafeTableSeatPlaceStatus::Dirty)
            RotateTo(rotationWhenDirty);
        else if (status == CafeTableSeatPlaceStatus::Free)
            RotateTo(rotationWhenFree);
    }

    void RotateTo(Vec3 euler) { Tweens::Rotate(GetObject(), euler, 0.5f, Space::Local); }

private:
    CafeTableSeatPlaceStatus _status = CafeTableSeatPlaceStatus::Free;
    TaskPtr _currentCustomerTask;
};

} // namespace Root::Cafe
