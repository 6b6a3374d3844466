/*
 * Carries work to the main thread through a list under a mutex: Post appends to it, and RunPosted
 * takes the whole list and runs it in order.
 */
#include "Engine/Core/MainThread.h"

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Slot.h"

#include <mutex>

namespace Engine {

struct MainThread::Inbox : std::enable_shared_from_this<Inbox> {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

MainThread MainThread::Get() {
    MainThread handle;
    handle._inbox = Slot<Inbox>().weak_from_this();
    return handle;
}

void MainThread::Post(std::function<void()> work) const {
    if (const auto inbox = _inbox.lock()) {
        const std::scoped_lock lock(inbox->mutex);
        inbox->posted.push_back(std::move(work));
    }
}

void MainThread::RunPosted() {
    auto& inbox = Slot<Inbox>();
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(inbox.mutex);
        // Running the work after the lock is released lets it call Post without a deadlock; what
        // it posts waits for the next call.
        due.swap(inbox.posted);
    }
    for (const auto& work : due)
        Guarded("an answer from another thread", work);
}

} // namespace Engine
