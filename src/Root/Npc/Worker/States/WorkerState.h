#pragma once

#include "Root/Common/ItemTypes.h"
#include "Root/Npc/Common/States/StateFor.h"
#include "Root/Npc/Worker/WorkerController.h"

namespace Root::Npc::Worker::States {

/// A worker's states move no stacked item themselves. They set the permissions of its stack, and the triggers
/// of the stations load and unload it.
class WorkerState : public Common::States::EntityState {
protected:
    WorkerController& Worker() const { return static_cast<WorkerController&>(Entity()); }
    WorkerCarryController& Stack() const { return Worker().CarryController(); }
    bool IsCarrying() const { return Stack().HaveCarryObjects(); }
    bool IsReached(float distance) const { return Worker().IsReachedTarget(distance); }
    void Finish() const { Worker().CompleteCurrentTask(); }

    /// To an object or a component.
    template <class Place>
    void WalkTo(const Ref<Place>& place) const {
        Worker().MoveToTarget(place->Position());
    }

    void StopToLoad(std::string_view itemType) const {
        Worker().StopMoving();
        Stack().AllowedToAddTypes = itemType;
    }

    void StopToUnload(std::string_view itemType) const {
        Worker().StopMoving();
        Stack().AllowedToFreeTypes = itemType;
    }

    /// Sets out to get rid of whatever the worker carries.
    template <class Place>
    void WalkToDump(const Ref<Place>& bin) const {
        Stack().AllowedToFreeTypes = ItemTypes::Any;
        WalkTo(bin);
    }
};

template <class TTask>
using WorkerStateFor = Common::States::StateFor<TTask, WorkerState>;

} // namespace Root::Npc::Worker::States
