/*
 * Forks a child whose only answer is how it ends: status 0 for work done, 1 for an exception, a
 * signal for a crash or a timeout. Each child can be awaited once, by Succeeds or by Kill, as
 * waiting collects it.
 */
#include "soak/ChildProcess.h"

#include "soak/Require.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Soak {

namespace {

constexpr unsigned LongestSeconds = 300;

[[noreturn]] void Do(const std::function<void()>& work) {
    alarm(LongestSeconds);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Unlike exit, this leaves alone the output buffers and exit handlers inherited from the
        // parent.
        _exit(1);
    }
    _exit(0);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) : _id(fork()) {
    Require(_id >= 0, "no process can be started");
    if (_id == 0)
        Do(work);
}

bool ChildProcess::Succeeds() {
    return AwaitStatus() == 0;
}

bool ChildProcess::Kill() {
    // A child that has ended but not been awaited keeps its own status, which tells the two cases
    // apart.
    kill(_id, SIGKILL);
    const int status = AwaitStatus();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::AwaitStatus() {
    int status = 0;
    Require(waitpid(_id, &status, 0) == _id, "a process has gone missing");
    return status;
}

} // namespace Soak
