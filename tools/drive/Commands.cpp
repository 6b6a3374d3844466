/*
 * Ties the words of the driver's language to the functions that carry them out, and holds those
 * that deal with time, players and pictures. FindCommand() hands one out, and the caller runs it
 * with the rest of the line. The functions here read their line to its end before they play, wait
 * or shoot, so a malformed line throws before that work starts. Those that need a picture or a
 * running game first let the loading pass.
 */
#include "drive/Commands.h"

#include "drive/Autopilot/Autopilot.h"
#include "drive/Autopilot/Monkey.h"
#include "drive/InputCommands.h"
#include "drive/Marks.h"
#include "drive/Newcomer.h"

#include <map>

namespace Drive {

using namespace Engine;

namespace {

/// Before the first frame there is nothing to look at, and the save has not been read.
void EnsureStarted(Driver& driver) {
    // One frame is enough to count as started, so later calls run no frames and the command meets
    // the game just as the last one left it.
    if (!driver.HasStarted())
        driver.WaitWhileLoading();
}

void Wait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Wait(seconds);
}

// No frame runs between Pause() and Resume(), so UTC jumps while the game is paused. Elapsed()
// counts frames and does not grow by the span.
void Away(Driver& driver, Arguments& arguments) {
    const Seconds span(arguments.Number("seconds"));
    arguments.End();
    EnsureStarted(driver);
    Runtime::Pause();
    Clock::SkipUtc(span);
    Runtime::Resume();
}

void PlayWell(Driver& driver, Arguments& arguments) {
    const std::string mode = arguments.Word("until or for");
    if (mode != "until" && mode != "for")
        throw CommandError("expected until or for");
    // Each mode takes a different argument, so End() can only come after the choice.
    const Goal goal = mode == "for" ? Goal::PlayFor(driver, arguments.Seconds())
                                    : Goal::Reach(arguments.Word("MAP:LEVEL or a structure's id"));
    arguments.End();
    Autopilot(driver, goal).Play();
}

/// As long as the autopilot gets to play without a purchase or a tutorial step.
constexpr double NewcomerPatience = 15 * 60;

void PlayAsNewcomer(Driver& driver, Arguments& arguments) {
    const std::string mode = arguments.Word("until or for");
    if (mode != "until" && mode != "for")
        throw CommandError("expected until or for");
    if (mode == "for") {
        const double seconds = arguments.Seconds();
        arguments.End();
        const Goal goal = Goal::PlayFor(driver, seconds);
        // The limit is a second longer than the goal's own time, 61 for 60, which leaves the goal
        // room to be met first.
        return Newcomer(driver).Play(goal.isMet, seconds + 1);
    }
    const Goal goal = Goal::Reach(arguments.Word("MAP:LEVEL or a structure's id"));
    arguments.End();
    Newcomer(driver).Play(goal.isMet, NewcomerPatience);
}

void PlayBadly(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    Monkey(driver).PlayFor(seconds);
}

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest("a file's name");
    EnsureStarted(driver);
    // The figures stay with the driver after the command is over; an overview leaves them alone.
    driver.lastShot = driver.GetPhotographer().Shoot();
    driver.GetPhotographer().Save(file);
}

void Overview(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest("a file's name");
    driver.WaitWhileLoading();
    driver.GetPhotographer().ShootOverview();
    driver.GetPhotographer().Save(file);
}

void Report(Driver& driver, Arguments& arguments) {
    arguments.End();
    EnsureStarted(driver);
    driver.PrintReport();
}

} // namespace

Command FindCommand(std::string_view name) {
    // Built at the first call and kept. The keys are views of string literals, which live as long
    // as the program; a key made from a temporary string would dangle.
    static const std::map<std::string_view, Command> commands{
        {"autopilot", PlayWell},
        {"away", Away},
        {"monkey", PlayBadly},
        {"key", HoldKey},
        {"marks", PrintMarks},
        {"mouse", MoveMouse},
        {"newcomer", PlayAsNewcomer},
        {"overview", Overview},
        {"press", Press},
        {"report", Report},
        {"shot", Shot},
        {"stick", HoldStick},
        {"tap", Tap},
        {"wait", Wait},
    };
    const auto found = commands.find(name);
    if (found == commands.end())
        throw CommandError("there is no such command");
    return found->second;
}

} // namespace Drive
