#pragma once

#include "App/Game.h"
#include "drive/FrameTimes.h"

#include <chrono>
#include <functional>
#include <iosfwd>

namespace Drive {

/// A command that could not do what it was told to.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the last picture cost, and what was wrong with it.
struct ShotFigures {
    int drawCalls = 0;
    int triangles = 0;
    double drawMs = 0;
    int badLabels = 0;
};

/// The game with no window or sound device, on a virtual clock, as fast as it goes.
class Driver {
public:
    /// Reports go to `out`. No frame has run yet when this returns.
    Driver(const App::Options& options, std::ostream& out);

    /// Does one line of the driver's language. Throws `CommandError`.
    void Execute(std::string_view line);
    /// Does every line, also after one has failed, and quits the game. Returns the exit status.
    int Run(std::istream& commands);
    void Quit() { _game.Quit(); }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);
    double FrameSeconds() const { return _frameSeconds; }
    std::uint64_t Seed() const { return _seed; }

    /// One line of JSON. The frame times start afresh.
    std::string Report();
    void PrintReport();

    ShotFigures lastShot;

private:
    App::Game _game;
    std::ostream& _out;
    double _frameSeconds;
    std::uint64_t _seed;
    std::chrono::steady_clock::time_point _launched = std::chrono::steady_clock::now();
    FrameTimes _frameTimes;
};

} // namespace Drive
