#pragma once

#include "Root/Npc/Common/Models/EntityTask.h"

namespace Root::Npc::Common {
class EntityController;
}

namespace Root::Npc::Common::States {

/// How an entity carries out one kind of task. Each entity has its own state objects.
class EntityState {
public:
    virtual ~EntityState() = default;

    void SetEntity(EntityController& entity) { _entity = &entity; }
    EntityController& Entity() const { return *_entity; }

    virtual bool CanHandleTask(const Models::EntityTask& task) const = 0;
    virtual void OnStep(float timeFromLastStep) = 0;
    virtual void OnInitState() {}
    virtual void OnExitState() {}

private:
    EntityController* _entity = nullptr;
};

} // namespace Root::Npc::Common::States
