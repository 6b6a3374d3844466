/*
 * Drives one run of the engine: it sets up the slots, advances the clock and the frames, and takes
 * the scene down again. A frame first loads a requested scene, then goes through starts, fixed
 * steps, updates, tasks, tweens, late updates and destructions, and tells the systems in between.
 * While paused it runs only posted work and the systems' `PausedFrame`. The pause count, the busy
 * flag and the quit holds live in a slot, where the static calls can reach them.
 */
#include "Engine/Scene/Runtime.h"

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Callbacks.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tween/TweenPlayer.h"

#include <thread>

namespace Engine {
namespace {

constexpr auto LongestQuit = 2s;

struct RunState {
    SlotTable* slots = nullptr;
    int pauseCount = 0;
    bool isPaused = false;
    // Set while a frame or a pause callback runs; `Pause` and `Resume` then only change the count.
    bool isBusy = false;
    std::vector<TaskHandle> quitHolds;
    std::optional<std::string> abortReason;
};

template <class... Args>
void TellSystems(void (System::*phase)(Args...), Args... args) {
    for (System* system : Slot<RunState>().slots->Systems())
        Guarded("the engine", [&] { (system->*phase)(args...); });
}

/// Brings the pause in line with what has been asked for, unless a frame or a pause callback is running.
void SettlePause() {
    auto& run = Slot<RunState>();
    if (std::exchange(run.isBusy, true))
        return;
    // A callback may itself pause or resume. That only changes the count, and this loop then
    // brings the state in line.
    while (run.isPaused != (run.pauseCount > 0)) {
        run.isPaused = !run.isPaused;
        Callbacks::Pause(run.isPaused);
        TellSystems(&System::OnPause, run.isPaused);
    }
    run.isBusy = false;
}

void AdvanceFrameTime(float delta) {
    auto& clock = Slot<ClockState>();
    clock.delta = delta;
    clock.time += delta;
    ++clock.frameNumber;
}

} // namespace

Runtime::Runtime(const LaunchOptions& options) {
    // Built first, so that they are there for every other slot's destructor.
    Slot<LaunchOptions>() = options;
    Slot<ClockState>().virtualStart = options.virtualStart;
    Slot<RunState>().slots = &_slots;
    Detached();
    Log::Written();
    Random::Seed(options.seed);
    Services();
    Slot<Stage>();
}

Runtime::~Runtime() {
    // Components and tasks go while every slot that they use is still there.
    Slot<Stage>().Clear({});
    Slot<TaskScheduler>().Clear();
    Slot<TweenPlayer>().Clear();
}

void Runtime::Frame(double realSeconds) {
    auto& run = Slot<RunState>();
    if (Launch().virtualStart)
        Clock::SkipUtc(Seconds(realSeconds));
    MainThread::RunPosted();
    run.isBusy = true;
    if (run.isPaused)
        TellSystems(&System::PausedFrame, float(realSeconds));
    else
        RunFrame(std::clamp(float(realSeconds), 0.f, Clock::MaxDelta));
    // Cleared before settling, which would otherwise return at once and leave this frame's pause
    // requests waiting.
    run.isBusy = false;
    SettlePause();
}

void Runtime::RunFrame(float delta) {
    auto& stage = Slot<Stage>();
    Slot<SceneLoader>().LoadRequested();
    AdvanceFrameTime(delta);
    TellSystems(&System::BeginFrame);
    stage.RunStarts();
    RunFixedSteps(delta);
    stage.RunUpdates();
    TellSystems(&System::AfterUpdate);
    Slot<TaskScheduler>().Step();
    Slot<TweenPlayer>().Step(delta);
    stage.RunLateUpdates();
    TellSystems(&System::AfterLateUpdate);
    stage.RunDestructions();
    TellSystems(&System::EndFrame);
}

void Runtime::RunFixedSteps(float delta) {
    auto& stage = Slot<Stage>();
    auto& clock = Slot<ClockState>();
    clock.sinceStep += delta;
    // Time left over is carried into the next frame: with a step of 0.02 s, say, 0.05 s gives two
    // steps and leaves 0.01 s. The slack counts a sum that rounding left just short of a step.
    while (clock.sinceStep >= Clock::FixedDelta - 1e-6) {
        clock.sinceStep -= Clock::FixedDelta;
        clock.delta = Clock::FixedDelta;
        stage.RunFixedUpdates();
        TellSystems(&System::FixedStep);
        clock.delta = delta;
        // Destroyed objects stay in memory until a step has passed, as trigger and collision
        // callbacks may still name them as the other side.
        stage.FreeDestroyed();
        stage.RunStarts();
    }
}

void Runtime::Quit() {
    if (std::exchange(_hasQuit, true))
        return;
    // Not cleared here, so that a pause asked for during the quit only counts and sends no
    // callbacks.
    Slot<RunState>().isBusy = true;
    Callbacks::Quit();
    // What the quit callbacks saved is on disk before the wait, in which the process may well be killed.
    TellSystems(&System::EndFrame);
    FinishHeldTasks();
    Slot<Stage>().Clear({});
    TellSystems(&System::OnQuit);
}

void Runtime::FinishHeldTasks() {
    const auto deadline = std::chrono::steady_clock::now() + LongestQuit;
    const auto isHeld = [] {
        return std::ranges::any_of(Slot<RunState>().quitHolds, &TaskHandle::IsRunning);
    };
    if (!isHeld())
        return;
    // With the scene gone only detached tasks run, and their frame time can be hurried along.
    Slot<Stage>().Clear({});
    while (isHeld() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        // Each round sleeps 2 ms but moves frame time on by the largest delta, so waits in frame
        // time end sooner.
        AdvanceFrameTime(Clock::MaxDelta);
        MainThread::RunPosted();
        TellSystems(&System::PausedFrame, 0.f);
        Slot<TaskScheduler>().Step();
    }
}

void Runtime::Draw(const std::function<void()>& draw) {
    struct Scope {
        Scope() { TellSystems(&System::BeforeDrawing); }
        // Sent even when `draw` throws.
        ~Scope() { TellSystems(&System::AfterDrawing); }
    } scope;
    draw();
}

void Runtime::Pause() {
    ++Slot<RunState>().pauseCount;
    SettlePause();
}

void Runtime::Resume() {
    int& count = Slot<RunState>().pauseCount;
    // A resume too many is dropped: a count of -1 would swallow the next pause.
    count = std::max(count - 1, 0);
    SettlePause();
}

bool Runtime::IsPaused() {
    return Slot<RunState>().isPaused;
}

void Runtime::HoldQuit(TaskHandle task) {
    Slot<RunState>().quitHolds.push_back(std::move(task));
}

void Runtime::Abort(std::string reason) {
    auto& first = Slot<RunState>().abortReason;
    if (!first)
        first = std::move(reason);
}

const std::optional<std::string>& Runtime::AbortReason() {
    return Slot<RunState>().abortReason;
}

} // namespace Engine
