#include "drive/Commands.h"

#include "drive/InputCommands.h"

#include <map>

namespace Drive {

using namespace Engine;

namespace {

void Wait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Wait(seconds);
}

void Away(Driver&, Arguments& arguments) {
    const Seconds span(arguments.Number("seconds"));
    arguments.End();
    Runtime::Pause();
    Clock::SkipUtc(span);
    Runtime::Resume();
}

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest("a file's name");
    driver.lastShot = driver.GetPhotographer().Shoot();
    driver.GetPhotographer().Save(file);
}

void Overview(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest("a file's name");
    driver.GetPhotographer().ShootOverview();
    driver.GetPhotographer().Save(file);
}

void Report(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.PrintReport();
}

} // namespace

Command FindCommand(std::string_view name) {
    static const std::map<std::string_view, Command> commands{
        {"away", Away},     {"key", HoldKey}, {"mouse", MoveMouse}, {"overview", Overview}, {"press", Press},
        {"report", Report}, {"shot", Shot},   {"stick", HoldStick}, {"tap", Tap},           {"wait", Wait},
    };
    const auto found = commands.find(name);
    if (found == commands.end())
        throw CommandError("there is no such command");
    return found->second;
}

} // namespace Drive
