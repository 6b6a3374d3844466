/*
 * Starts the launcher as a child process and judges it by its exit status and its error output.
 * `Start` must come before `ExitStatus`, which waits for the child, and `Errors` is complete only
 * after that wait.
 */
#include "Support/TempDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

/// The real program, in a process of its own that reaches no network and no sound device.
class LauncherTest : public testing::Test {
protected:
    void Start(const std::string& environment) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("forecourt");
        // `exec` replaces the shell with `env`, which in turn becomes the program, so `process` is
        // the program's own id and `kill` reaches it directly.
        const std::string command =
            fmt::format("exec env -u http_proxy -u https_proxy -u HTTPS_PROXY all_proxy=127.0.0.1:1 "
                        "ALSOFT_DRIVERS=null {0} '{1}' --size 90x180 --data-dir '{2}' 2>'{2}/errors'",
                        environment, program.string(), directory.Path().string());
        if ((process = fork()) == 0)
            _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
    }

    int ExitStatus() const {
        int status = 0;
        waitpid(process, &status, 0);
        // A child killed by a signal gives -1, so a signal that the program does not handle cannot
        // pass for a clean exit.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Errors() const {
        std::ifstream file(directory.Path() / "errors");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TempDirectory directory;
    pid_t process = 0;
};

TEST_F(LauncherTest, ASignalQuitsCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto log = directory.Path() / "forecourt.log";
        // Otherwise the second round would find the first one's log and not wait for its own
        // start.
        std::filesystem::remove(log);
        Start("SDL_VIDEODRIVER=offscreen");
        // Waits at most 3000 times 10 ms, about 30 seconds, for the log to appear.
        for (int tries = 0; tries < 3000 && !std::filesystem::exists(log); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(process, signal);
        EXPECT_EQ(ExitStatus(), 0) << Errors();
    }
}

TEST_F(LauncherTest, WithoutOpenGlItSaysSoInOneLineAndFails) {
    Start("SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(ExitStatus(), 1);
    // The expression has to match the whole output, so a second line would fail it.
    EXPECT_THAT(Errors(), testing::MatchesRegex("forecourt: OpenGL ES 3.0 is not available[^\n]*\n"));
}

} // namespace
