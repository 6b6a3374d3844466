/*
 * Runs the game frame by frame for a stream of command lines. Run() hands each line to Execute(),
 * and whatever a command waits for comes down to Frame(), which moves the game on and times it. A
 * signal to quit makes Frame() throw, so that even a long wait unwinds to Run(), which then reads
 * no further line and quits the game.
 */
#include "drive/Driver.h"

#include "Content/Scenes/GameScenes.h"
#include "Desktop/QuitSignal.h"
#include "Engine/Canvas/Screen.h"
#include "Engine/Core/Log.h"
#include "Engine/Http/Http.h"
#include "Engine/Scene/Scenes.h"
#include "Root/Progress/MapsManager.h"
#include "TarvexSdk/TermsFlow/TermsFlowManager.h"
#include "drive/Commands.h"

#include <fmt/format.h>

#include <iostream>

namespace Drive {

using TarvexSdk::TermsFlow::TermsFlowManager;

// At 5 frames a second the device's clock moves 0.2 s a frame but the game only 0.1 s. The second
// figure is made from the first, so the members must stay declared in this order.
Driver::Driver(const App::Options& options, std::ostream& out)
    : _game(options), _out(out), _frameSeconds(1.0 / options.framesPerSecond),
      _frameGameSeconds(std::min(_frameSeconds, double(Engine::Clock::MaxDelta))), _seed(options.seed) {}

void Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    if (!arguments.IsEmpty() && !line.starts_with('#'))
        FindCommand(arguments.Word("a command"))(*this, arguments);
}

int Driver::Run(std::istream& commands) {
    bool hasFailed = false;
    for (std::string line; !Desktop::QuitSignal::HasCome() && std::getline(commands, line);) {
        try {
            Execute(line);
        } catch (const CommandError& error) {
            fmt::print(stderr, "forecourt-drive: {}: {}\n", line, error.what());
            hasFailed = true;
        }
    }
    Quit();
    // Read after Quit(), so errors logged while quitting count too, even if every command
    // succeeded.
    return hasFailed || Engine::Log::ErrorCount() > 0 ? 1 : 0;
}

void Driver::Frame() {
    // Thrown before the first event, so that listeners are not told of a frame that does not come.
    if (Desktop::QuitSignal::HasCome())
        throw CommandError("cut short by a signal to quit");
    beforeFrame.Raise();
    const std::string scene = Engine::Scenes::ActiveName();
    const auto start = std::chrono::steady_clock::now();
    _game.Frame(_frameSeconds);
    _frameTimes.Add(std::chrono::steady_clock::now() - start);
    ++_frameCount;
    _isSceneRunning = scene == Engine::Scenes::ActiveName();
    afterFrame.Raise();
    Engine::Http::FinishTransfers();
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: at 60 a second, 0.02 s is one frame and 0.008 s is none.
    for (long frames = std::lround(seconds / _frameGameSeconds); frames > 0; --frames)
        Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and after each one, so a limit of 0 still
    // tests it once.
    for (long frames = std::lround(limitSeconds / _frameGameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

void Driver::WaitWhileLoading() {
    constexpr double LongestLoading = 30;
    const auto isOver = [this] {
        const std::string& scene = Engine::Scenes::ActiveName();
        // The boot scene holds the player up only while the terms wait for an answer; otherwise it
        // counts as loading.
        if (scene == Content::BootSceneName)
            return !TermsFlowManager::AreTermsAccepted() && Engine::Screen::FindPressPoint("OkButton");
        return _isSceneRunning && scene != Root::Progress::MapsManager::LoaderScene;
    };
    WaitUntil(isOver, LongestLoading);
}

void Driver::PrintReport() {
    _out << Report() << std::endl;
}

void Driver::Print(std::string_view line) {
    _out << line << std::endl;
}

} // namespace Drive
