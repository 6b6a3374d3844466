/*
 * Plays each tutorial twice on every seed, once by the autopilot and once by the newcomer, and
 * prints a row of times for each tutorial. A playthrough that fails is reported and counted as a
 * stall, and the rest go on. Progress and failures go to stderr, the table to stdout.
 */
#include "bench/Tutorials.h"

#include "drive/Driver.h"
#include "drive/TutorialTimes.h"

#include <fmt/format.h>

#include <optional>

namespace Bench {

namespace {

struct Times {
    double autopilot = 0;
    double newcomer = 0;
    // The newcomer's time over the autopilot's on the same seed, the greatest of them: 90 s
    // against 60 s is 1.5.
    double worstRatio = 0;
    int stalls = 0;
};

/// None when it does not pass the tutorial.
std::optional<double> TryTime(const App::Options& options, std::string_view tutorial,
                              Drive::Playing playing) {
    try {
        return Drive::TimeTutorial(options, tutorial, playing);
    } catch (const Drive::CommandError& error) {
        // Only a `CommandError` counts as a stall. Other exceptions pass through and end the
        // program.
        fmt::print(stderr, "{}, seed {}: {}\n", tutorial, options.seed, error.what());
        return std::nullopt;
    }
}

Times TimeOnSeeds(const Trial& trial, std::string_view tutorial, int seeds) {
    App::Options options = trial.GameOptions();
    Times times;
    for (int seed = 0; seed < seeds; ++seed) {
        // From the trial's seed upwards: 1 to 10 for ten seeds from 1.
        options.seed = trial.seed + std::uint64_t(seed);
        fmt::print(stderr, "{}, seed {}\n", tutorial, options.seed);
        const auto autopilot = TryTime(options, tutorial, Drive::Playing::Autopilot);
        // Played even if the autopilot has failed, so that both failures are reported. One of them
        // is enough to make the seed a stall.
        const auto newcomer = TryTime(options, tutorial, Drive::Playing::Newcomer);
        if (!autopilot || !newcomer) {
            ++times.stalls;
            continue;
        }
        times.autopilot += *autopilot / seeds;
        times.newcomer += *newcomer / seeds;
        times.worstRatio = std::max(times.worstRatio, *newcomer / *autopilot);
    }
    return times;
}

} // namespace

void PrintTutorialTimes(const Trial& trial, int seeds) {
    fmt::print("\n{:<58}{:>14}{:>14}{:>16}\n", fmt::format("tutorial, game seconds on {} seeds", seeds),
               "autopilot", "newcomer", "worst ratio");
    for (const std::string_view tutorial : Drive::Tutorials) {
        const Times times = TimeOnSeeds(trial, tutorial, seeds);
        // A single stall takes the place of the ratio, so that it cannot be overlooked.
        const std::string ratio = times.stalls > 0 ? fmt::format("{} stalled", times.stalls)
                                                   : fmt::format("{:.2f}", times.worstRatio);
        fmt::print("{:<58}{:>14}{:>14}{:>16}\n", tutorial,
                   times.stalls == seeds ? "-" : fmt::format("{:.1f} s", times.autopilot),
                   times.stalls == seeds ? "-" : fmt::format("{:.1f} s", times.newcomer), ratio);
    }
}

} // namespace Bench
