/*
 * Plays the game in a window by repeating one cycle: wait for the next frame, handle window
 * events, then advance, draw and present. While the window is minimised, a slower inner loop
 * replaces drawing. Both loops end on the same test, a closed window or a quit signal, after which
 * the game is told to quit. Models are built on a second thread in the meantime.
 */
#include "App/Launcher.h"

#include "App/Game.h"
#include "Content/Models/Stock.h"
#include "Desktop/FramePacer.h"
#include "Desktop/QuitSignal.h"
#include "Desktop/Window.h"
#include "Engine/Core/Heap.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Scenes.h"

#include <fmt/format.h>

#include <thread>

namespace App {

using namespace Engine;

namespace {

Options WithScreenSize(Options options) {
    // A size from the command line wins. The fitted size has to be settled here because `Game`
    // hands it to the runtime while it is constructed.
    if (!options.size) {
        const glm::ivec2 fitted = Desktop::Window::FittedScreenSize();
        options.size = PixelSize{fitted.x, fitted.y};
    }
    return options;
}

class Launcher {
public:
    // Members are initialised in the order they are declared, so `_game` has set up the screen and
    // the services before `ScreenSize()` and `Services()` are read here.
    explicit Launcher(const Options& options)
        : _game(WithScreenSize(options)), _window("Forecourt", ScreenSize()) {
        _window.DescribeDisplay(Services().device);
    }

    void Run() {
        while (IsWanted()) {
            const float seconds = _pacer.WaitForFrame(float(Clock::TargetFrameRate()));
            _window.HandleEvents();
            if (_window.IsMinimised())
                SitOutMinimised();
            else
                ShowFrame(seconds);
        }
        _game.Quit();
    }

private:
    bool IsWanted() const { return !_window.IsClosed() && !Desktop::QuitSignal::HasCome(); }

    void ShowFrame(float seconds) {
        _game.Frame(seconds);
        _renderer.DrawScreen();
        _renderer.CopyToWindow(_window.PictureBox().Box());
        _window.Present();
        // The name starts empty, so the first scene is logged too. Checking after `Present` means
        // the line is written once a frame of that scene has been shown.
        if (_shownScene != Scenes::ActiveName()) {
            _shownScene = Scenes::ActiveName();
            Log::Info(fmt::format("Scene <{}> is on the screen", _shownScene));
        }
    }

    void SitOutMinimised() {
        Runtime::Pause();
        while (IsWanted() && _window.IsMinimised()) {
            // Transfers go on, but no time passes for what the player would have to see, such as an ad.
            _game.Frame(0);
            // At 8 frames a second this waits about 125 ms a round, which is also how long a
            // restored window may take to be noticed.
            _pacer.WaitForFrame(MinimisedFrameRate);
            _window.HandleEvents();
        }
        // When the loop ended because the game is to close, it stays paused and `Run` goes
        // straight on to quit.
        if (IsWanted())
            Runtime::Resume();
    }

    static constexpr float MinimisedFrameRate = 8;

    // First, so that a game that cannot start opens no window.
    Game _game;
    Desktop::Window _window;
    Renderer _renderer;
    Desktop::FramePacer _pacer;
    std::string _shownScene;
};

} // namespace

int PlayInWindow(const Options& options) {
    Desktop::QuitSignal::Listen();
    PrepareHeapForDrawing();
    // Opening a window takes long enough for another thread to get this done.
    const std::jthread modelling(Content::Models::BuildPeopleAndCars);
    // The launcher is a temporary, so game and window are gone at the end of this statement. The
    // `jthread` is joined after that, on return or when an exception passes through.
    Launcher(options).Run();
    return 0;
}

} // namespace App
