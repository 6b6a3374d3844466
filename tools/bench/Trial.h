#pragma once

#include "App/Options.h"

#include <nlohmann/json.hpp>

namespace Bench {

/// What a trial is run on, and how.
struct Trial {
    std::string mapId;
    /// Holds the map's save: `PlayToTheEnd` writes it, and each of the others needs a copy of its own.
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    /// Just long enough to go through every motion.
    bool isShort = false;
    /// Counts the processor time that the process gets, which other work on the machine hardly changes.
    bool usesCpuTime = false;
    /// Where the pictures that were timed are kept; empty for nowhere.
    std::filesystem::path picturesDirectory;

    App::Options GameOptions() const {
        App::Options options = App::DriverDefaults();
        options.dataDirectory = dataDirectory;
        options.seed = seed;
        return options;
    }
};

/// Measures by name. Times are in milliseconds.
using Findings = nlohmann::json;

/// The autopilot buys the whole map, with money enough, and every frame is timed.
Findings PlayToTheEnd(const Trial& trial);

/// The finished map at its busiest, never drawn.
Findings Simulate(const Trial& trial);

/// The same game with pictures on the way, which must leave it the same; then views all over the lot, and
/// each panel on top of the slowest.
Findings Draw(const Trial& trial);

/// A minute of play from a new save, heard through the engine's loopback mix; and how far each sound that
/// answers a touch stands above the music.
Findings MeasureLoudness(const Trial& trial);

/// Starts the game's own program, in a window that needs no display, and waits until it has shown the map.
Findings Launch(const Trial& trial);

} // namespace Bench
