#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Launch.h"

#include <optional>

namespace Engine {

/// One run of the engine: its process state and its frame. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(const LaunchOptions& options = {});
    /// Without `Quit` before it this is a sudden end: nobody hears of a quit.
    ~Runtime();

    /// Runs a frame, but for drawing, that covers the real time since the last.
    void Frame(double realSeconds);
    /// Tells the components, waits for what holds the quit, destroys the scene and tells the systems.
    void Quit();

    /// Runs `draw` between the systems' `BeforeDrawing` and `AfterDrawing`.
    static void Draw(const std::function<void()>& draw);

    /// Stops frame time and sends the pause callbacks. Pauses nest: the game resumes when the last one ends.
    /// Asked for during a frame, it takes effect when that frame is over.
    static void Pause();
    static void Resume();
    static bool IsPaused();

    /// Keeps tasks and paused systems going at quit until this task ends, for 2 s of real time at most.
    static void HoldQuit(TaskHandle task);

    /// Asks whoever runs the frames to stop and exit with this error.
    static void Abort(std::string reason);
    static const std::optional<std::string>& AbortReason();

private:
    void RunFrame(float delta);
    void RunFixedSteps(float delta);
    void FinishHeldTasks();

    SlotTable _slots;
    bool _hasQuit = false;
};

} // namespace Engine
