#pragma once

#include "App/Game.h"
#include "Engine/Core/Event.h"
#include "drive/FrameTimes.h"
#include "drive/Photographer.h"

#include <chrono>
#include <functional>
#include <iosfwd>

namespace Drive {

/// A command that could not do what it was told to.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    /// Sits out the title and loading screens, as a player does before touching anything.
    void WaitWhileLoading();
    bool HasStarted() const { return _frameCount > 0; }
    /// The game time that a frame covers. At fewer than ten frames a second that is 0.1 s, the most a frame
    /// may cover, and the game falls behind the clock as it does on a device that slow.
    double FrameSeconds() const { return _frameGameSeconds; }
    /// The game time of all frames so far, also of those in which the game was paused.
    double Elapsed() const { return double(_frameCount) * _frameGameSeconds; }
    std::uint64_t Seed() const { return _seed; }

    /// One line of JSON. The frame times start afresh.
    std::string Report();
    void PrintReport();
    /// One line to where reports go.
    void Print(std::string_view line);

    /// Nothing is set up for drawing until this is first called.
    Photographer& GetPhotographer() { return _photographer ? *_photographer : _photographer.emplace(); }

    ShotFigures lastShot;
    /// Raised right before and after each frame of the game, whoever has asked for it.
    Engine::Event<> beforeFrame;
    Engine::Event<> afterFrame;

private:
    App::Game _game;
    std::ostream& _out;
    /// Between two frames on the device's clock, which UTC follows.
    double _frameSeconds;
    double _frameGameSeconds;
    std::uint64_t _seed;
    std::uint64_t _frameCount = 0;
    /// Whether the last frame began and ended in one scene, which has then laid out its screen.
    bool _isSceneRunning = false;
    std::chrono::steady_clock::time_point _launched = std::chrono::steady_clock::now();
    FrameTimes _frameTimes;
    std::optional<Photographer> _photographer;
};

} // namespace Drive
