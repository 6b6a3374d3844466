#pragma once

#include "Engine/Async/Task.h"

#include <vector>

namespace Engine {

/// Keeps the tasks that have been started, and resumes them in that order. Lives in a slot.
class TaskScheduler {
public:
    TaskHandle Start(const Object& owner, Task<> task);
    /// Parks the task that is running now until the wait is over.
    void Park(const Wait& wait, std::coroutine_handle<> waiting);

    /// Resumes the tasks whose wait is over, and lets go of those that have ended.
    void Step();
    /// Lets go of the tasks that have ended, or whose owner has.
    void Sweep();
    void Clear() { _tasks.clear(); }

    std::size_t Count() const { return _tasks.size(); }

private:
    void Resume(Detail::RunningTask& task);

    std::vector<std::shared_ptr<Detail::RunningTask>> _tasks;
    Detail::RunningTask* _current = nullptr;
};

} // namespace Engine
