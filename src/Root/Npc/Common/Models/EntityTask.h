#pragma once

#include "Root/Prelude.h"

namespace Root::Npc::Common::Models {

/// A piece of work for a customer, a car or a worker, shared between whoever handed it out and the entity.
class EntityTask {
public:
    std::string Id = Random::NewGuid();
    /// A listener that needs the task captures a plain pointer, or the task would keep itself alive.
    Event<> OnComplete;
    bool IsCompleted = false;

    virtual ~EntityTask() = default;

    virtual void Complete() {
        IsCompleted = true;
        OnComplete.Raise();
    }
};

/// Keeps a task in its owner's list of running ones, until it is completed.
template <class Listed, class Task>
void KeepUntilComplete(const Object* owner, std::vector<std::shared_ptr<Listed>>& running,
                       const std::shared_ptr<Task>& task) {
    running.push_back(task);
    task->OnComplete.Add(owner, [&running, done = task.get()] {
        std::erase_if(running, [&](const auto& listed) { return listed.get() == done; });
    });
}

} // namespace Root::Npc::Common::Models
