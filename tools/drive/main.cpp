/*
 * Runs the driver on commands from standard input and writes its output to standard output, after
 * buying progress into the save if the options ask for it.
 */
#include "Desktop/QuitSignal.h"
#include "Engine/Core/Errors.h"
#include "drive/Driver.h"
#include "drive/Purchases.h"

#include <fmt/format.h>

#include <iostream>

namespace {

void BuyFirst(const App::Options& options) {
    const auto& [mapId, level] = *options.bought;
    // Checked before the directory is touched.
    if (level < 1)
        throw App::UsageError(fmt::format("--bought: {} is no level; the first is 1", level));
    App::PrepareDataDirectory(options.dataDirectory);
    try {
        Drive::WriteBoughtSave(options.dataDirectory, mapId, level, options.money);
    } catch (const Engine::InvalidOperationError& error) {
        // An unknown map or a level it lacks is thus reported as a mistake in the option.
        throw App::UsageError(std::string("--bought: ") + error.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Driver, argc, argv, [](const App::Options& options) {
        Desktop::QuitSignal::Listen();
        // The purchase runs an engine of its own, which has ended before the driver is made.
        if (options.bought)
            BuyFirst(options);
        return Drive::Driver(options, std::cout).Run(std::cin);
    });
}
