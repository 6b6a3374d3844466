/*
 * Feeds command lines to `RunProgram` and checks the status and the number of error lines. The
 * callback stands in for the program and runs on the parsed options.
 */
#include "App/Options.h"

#include <gtest/gtest.h>

namespace {

using namespace App;

int RunWith(Program program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "forecourt");
    return RunProgram(program, int(arguments.size()), arguments.data(), [](const Options& options) {
        // Returns 0 only for the size 300x660, so the good case proves that the values arrived,
        // and a status of 2 cannot come from here.
        return options.size && options.size->width == 300 && options.size->height == 660 ? 0 : 1;
    });
}

TEST(OptionsTest, ABadOptionIsOneLineAndStatusTwo) {
    EXPECT_EQ(RunWith(Program::Launcher, {"--size", "300x660"}), 0);
    const std::vector<std::pair<Program, std::vector<const char*>>> cases{
        {Program::Launcher, {"--size", "300"}},   {Program::Launcher, {"--size", "0x660"}},
        {Program::Launcher, {"--scene", "Moon"}}, {Program::Launcher, {"--seed", "3"}},
        {Program::Driver, {"--fps", "0"}},        {Program::Driver, {"--now", "noon"}},
        {Program::Driver, {"--ads", "plenty"}},
    };
    for (const auto& [program, arguments] : cases) {
        // Captured anew for each case, so that the one line counted belongs to that case alone.
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunWith(program, arguments), 2) << arguments[0];
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << arguments[0];
    }
}

} // namespace
