#pragma once

#include <sys/types.h>

#include <functional>

namespace Soak {

/// A copy of this process that does one piece of work, so that the work may crash, hang or be killed. The
/// parent must have no threads, and so runs no game itself.
class ChildProcess {
public:
    /// Work that throws is reported on standard error, and has failed. So has work that takes too long.
    explicit ChildProcess(const std::function<void()>& work);

    /// Waits for its end.
    bool Succeeds();
    /// With SIGKILL. False when it had already ended.
    bool Kill();

private:
    int AwaitStatus();

    pid_t _id;
};

} // namespace Soak
