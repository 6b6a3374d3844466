/*
 * Runs coroutines on the frame loop. Start resumes a task at once; when it reaches a Wait, Park
 * notes on the current task which handle to resume and when, and control goes back to the caller
 * of Resume. Step later resumes what is due, and Sweep drops what has ended. Park relies on
 * _current, which Resume sets for as long as a task runs.
 */
#include "Engine/Async/TaskScheduler.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Guarded.h"
#include "Engine/Core/Slot.h"

namespace Engine {

/// A task that was given to `Run`, with the wait that it, or a task that it awaits, is parked at.
struct Detail::RunningTask {
    RunningTask(const Object& taskOwner, Task<> body)
        : task(std::move(body)), owner(taskOwner.Life()), ownerType(&typeid(taskOwner)),
          resumePoint(task._coroutine) {}

    bool IsRunning() const { return !isStopped && owner.IsAlive() && !task._coroutine.done(); }

    // A wait is never due in the frame that parked it, so a task that loops on NextFrame runs once
    // a frame. Waits with a condition skip the time test, since their 0 seconds would end them at
    // once.
    bool IsDue() const {
        if (Clock::FrameNumber() == parkedInFrame)
            return false;
        // A sum of frame times falls just short of the round figure that it stands for.
        return wait->await_ready() || (!wait->condition && Clock::Time() >= wakeTime - 1e-5);
    }

    void RethrowError() {
        if (task._coroutine.done())
            task.await_resume();
    }

    Task<> task;
    Lifeline owner;
    const std::type_info* ownerType;
    std::coroutine_handle<> resumePoint;
    // Points into the frame of the suspended coroutine, so it is valid only while that coroutine
    // is parked.
    const Wait* wait = nullptr;
    double wakeTime = 0;
    std::uint64_t parkedInFrame = 0;
    bool isStopped = false;
};

namespace {

// Cancellation ends a task quietly, while any other exception is logged under the owner's type.
// Both mark it stopped, so that Sweep removes it.
template <class Work>
void GuardTask(Detail::RunningTask& task, Work work) {
    try {
        work();
    } catch (const OperationCanceledError&) {
        task.isStopped = true;
    } catch (...) {
        task.isStopped = true;
        LogCurrentException("a task of " + TypeName(*task.ownerType));
    }
}

} // namespace

TaskHandle TaskScheduler::Start(const Object& owner, Task<> task) {
    const auto running = std::make_shared<Detail::RunningTask>(owner, std::move(task));
    // With an owner that is already gone the body never begins.
    if (running->IsRunning())
        GuardTask(*running, [&] { Resume(*running); });
    if (running->IsRunning())
        _tasks.push_back(running);
    return TaskHandle(running);
}

void TaskScheduler::Park(const Wait& wait, std::coroutine_handle<> waiting) {
    // This may be the handle of a nested task; when that one ends, its final suspend passes
    // control to its awaiter.
    _current->resumePoint = waiting;
    _current->wait = &wait;
    _current->wakeTime = Clock::Time() + wait.seconds;
    _current->parkedInFrame = Clock::FrameNumber();
}

void TaskScheduler::Step() {
    // By index, since a task may start others.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        // The task stays in place on the heap even if starting another makes the vector grow.
        Detail::RunningTask& task = *_tasks[i];
        GuardTask(task, [&] {
            if (task.IsRunning() && task.IsDue())
                Resume(task);
        });
    }
    Sweep();
}

void TaskScheduler::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

void TaskScheduler::Resume(Detail::RunningTask& task) {
    // A running task may start another, so the outer one is put back afterwards. Exceptions wait
    // in the promise until RethrowError, so this happens after a failure too.
    Detail::RunningTask* const outer = std::exchange(_current, &task);
    task.resumePoint.resume();
    _current = outer;
    task.RethrowError();
}

bool TaskHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() {
    // Only sets a flag; the coroutine is destroyed once the scheduler lets go of it.
    if (const auto task = _task.lock())
        task->isStopped = true;
}

TaskHandle RunOwned(const Object& owner, Task<> task) {
    return Slot<TaskScheduler>().Start(owner, std::move(task));
}

TaskHandle RunDetached(Task<> task) {
    return RunOwned(Detached(), std::move(task));
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Slot<TaskScheduler>().Park(*this, waiting);
}

void Wait::await_resume() const {
    if (token.IsCancelled())
        throw OperationCanceledError();
}

} // namespace Engine
