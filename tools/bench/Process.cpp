/*
 * Starts a program that lies beside the running one and ties its standard output to a pipe. The
 * owner either calls `Output`, which reads the pipe to its end and then reaps the child, or lets
 * the object go, which terminates the child and waits for it. An `_id` of zero means that the
 * child has been reaped already.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace Bench {

namespace {

// The strings are taken by value because `words` and putenv keep pointers into them. They stay
// valid, since this never returns.
[[noreturn]] void Become(const std::string& program, std::vector<std::string> arguments,
                         std::vector<std::string> environment) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);
    for (std::string& entry : environment)
        putenv(entry.data());
    execv(path.c_str(), words.data());
    perror(path.c_str());
    _exit(1);
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
    int ends[2];
    // Neither end of the pipe outlives execv in the child. Only the copy that dup2 makes does, as
    // it does not inherit O_CLOEXEC.
    _id = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
    if (_id < 0)
        throw std::runtime_error("no process can be started");
    if (_id == 0) {
        dup2(ends[1], STDOUT_FILENO);
        Become(program, arguments, environment);
    }
    // While the parent held this end open, `Output` would never see the end of the pipe.
    close(ends[1]);
    _output = ends[0];
}

Process::~Process() {
    close(_output);
    if (_id == 0)
        return;
    kill(_id, SIGTERM);
    waitpid(_id, nullptr, 0);
}

std::string Process::Output() {
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count = 0; (count = read(_output, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), std::size_t(count));
    int status = 0;
    // Reading comes before waiting, since a child that fills the pipe would block for ever.
    // Clearing `_id` keeps the destructor from signalling a number that may belong to another
    // process by then.
    if (waitpid(std::exchange(_id, 0), &status, 0) < 0 || status != 0)
        throw std::runtime_error("a trial has failed");
    return text;
}

} // namespace Bench
