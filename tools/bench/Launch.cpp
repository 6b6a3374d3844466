/*
 * Times how long the game's own program takes from its start until its log says that the map's
 * scene is on the screen. The log in the trial's data directory is all that passes between the two
 * processes, so each launch removes the old one, starts the game and reads the log again and
 * again. The usual launch is the median of several, the cold one a single start without the shader
 * cache.
 */
#include "Engine/Core/Resources.h"
#include "Engine/Scene/Runtime.h"
#include "Root/Progress/MapsManager.h"
#include "bench/Process.h"
#include "bench/Stopwatch.h"
#include "bench/Trial.h"

#include <fmt/format.h>

#include <thread>

namespace Bench {

namespace {

constexpr double LongestLaunch = 120'000;

std::string SceneOf(const std::string& mapId) {
    const Engine::Runtime runtime;
    return Root::Progress::MapsManager::FindMap(mapId)->SceneName();
}

double TimeLaunch(const Trial& trial, bool hasShaderCache) {
    const std::filesystem::path log = trial.dataDirectory / "forecourt.log";
    const std::string awaited = fmt::format("Scene <{}> is on the screen", SceneOf(trial.mapId));
    // A log left by an earlier launch could already hold the awaited line and end the wait at
    // once.
    std::filesystem::remove(log);

    // Started only now, so that looking up the scene's name is not timed.
    const Stopwatch stopwatch;
    const Process game("forecourt", {"--size", "540x1080", "--data-dir", trial.dataDirectory},
                       {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "all_proxy=127.0.0.1:1",
                        fmt::format("MESA_SHADER_CACHE_DISABLE={}", !hasShaderCache)});
    // Until the log can be read it counts as empty, and the wait goes on.
    while (Engine::ReadFile(log).value_or("").find(awaited) == std::string::npos) {
        if (stopwatch.Milliseconds() > LongestLaunch)
            throw std::runtime_error("the game does not show the map");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return stopwatch.Milliseconds();
}

} // namespace

Findings Launch(const Trial& trial) {
    // Of five times the median is the third: (5 * 50 + 99) / 100 - 1 is place 2. Of one it is that
    // one.
    std::vector<double> times(trial.isShort ? 1 : 5);
    std::ranges::generate(times, [&] { return TimeLaunch(trial, true); });
    return {{"launch", Percentile(times, 50)}, {"coldLaunch", TimeLaunch(trial, false)}};
}

} // namespace Bench
