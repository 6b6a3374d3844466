/*
 * Plays the game without drawing and times its frames. One run buys its way through the map up to
 * the last level, the other plays a finished map at rush hour. In both, a log hooked before and
 * after each frame sorts the times into usual frames and those that load a scene, and its summary
 * becomes the findings. The log must exist before the map loads, or the loading frame goes unseen.
 */
#include "Engine/Scene/Scenes.h"
#include "Root/Progress/MapsManager.h"
#include "bench/RushHour.h"
#include "bench/Stopwatch.h"
#include "drive/Purchases.h"

#include <fmt/format.h>

#include <iostream>
#include <numeric>

namespace Bench {

using namespace Engine;

namespace {

constexpr double Fortune = 1e9;

/// Times every frame of the game, and none of the autopilot's thinking.
class FrameLog {
public:
    // With processor time only the calling thread's is counted, so work on other threads stays out
    // of it.
    FrameLog(Drive::Driver& driver, const Trial& trial)
        : _clock(trial.usesCpuTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC) {
        driver.beforeFrame.Add(&_life, [this] { Begin(); });
        driver.afterFrame.Add(&_life, [this] { End(); });
    }

    /// What has been timed so far goes on counting towards the worst frame, but not towards the usual one.
    void EndWarmUp() { _frames.clear(); }

    Findings Summary() const {
        // Needs at least one usual frame, for the mean and the percentile alike. Of 1000 frames,
        // the 99th percentile is the 990th in order of time.
        return {{"meanFrame", std::reduce(_frames.begin(), _frames.end()) / double(_frames.size())},
                {"p99Frame", Percentile(_frames, 99)},
                {"worstFrame", _worstFrame},
                {"worstFrameAt", _worstFrameAt},
                {"sceneLoad", _sceneLoad}};
    }

private:
    void Begin() {
        // Remembers the root as a reference that empties when the scene is destroyed. If it is
        // empty in `End`, the frame has replaced the scene, or had none to begin with, and its
        // time counts as loading, not towards the usual or the worst frame.
        _scene = Scenes::Root();
        _stopwatch = Stopwatch(_clock);
    }

    void End() {
        const double time = _stopwatch.Milliseconds();
        if (!_scene) {
            _sceneLoad = std::max(_sceneLoad, time);
            return;
        }
        _frames.push_back(time);
        // Of equal times the first keeps its place, and the game time beside it.
        if (time > _worstFrame)
            _worstFrame = time, _worstFrameAt = Clock::Time();
    }

    Object _life;
    clockid_t _clock;
    Stopwatch _stopwatch;
    /// Gone after a frame that has loaded another.
    Ref<SceneObject> _scene;
    std::vector<double> _frames;
    double _worstFrame = 0;
    double _worstFrameAt = 0;
    double _sceneLoad = 0;
};

// The count of the levels serves as the number of the last: 12 levels give 12.
int LastLevelOf(const std::string& mapId) {
    const Runtime runtime;
    return int(Drive::BringUpProgression(mapId).Levels().size());
}

} // namespace

Findings PlayToTheEnd(const Trial& trial) {
    const int lastLevel = LastLevelOf(trial.mapId);
    // A short trial starts one level below the last, so that there is still something to buy: at
    // 11 when there are 12.
    Drive::WriteBoughtSave(trial.dataDirectory, trial.mapId, trial.isShort ? lastLevel - 1 : 1, Fortune);
    Drive::Driver driver(trial.GameOptions(), std::cerr);
    const FrameLog log(driver, trial);
    driver.Execute(fmt::format("autopilot until {}:{}", trial.mapId, lastLevel));
    driver.Execute("autopilot for 20");
    Findings findings = log.Summary();
    driver.Quit();
    findings["errors"] = Log::ErrorCount();
    return findings;
}

Findings Simulate(const Trial& trial) {
    Drive::Driver driver(trial.GameOptions(), std::cerr);
    // Made before `rushHour`, whose constructor runs the frames that load the map.
    FrameLog log(driver, trial);
    RushHour rushHour(driver, trial);
    rushHour.WarmUp();
    log.EndWarmUp();
    rushHour.Play();

    Findings findings = log.Summary();
    const Findings report = Findings::parse(driver.Report());
    // A name that is missing from the report throws, and so fails the trial.
    for (const char* name : {"peakRssMb", "objects", "stateHash", "errors"})
        findings[name] = report.at(name);
    return findings;
}

} // namespace Bench
