/*
 * Plays two parts. Without --trial it measures both maps by starting itself again for each trial,
 * gathers what those processes print, and shows the table and the tutorials' times. With --trial
 * it runs that one trial here and prints its findings as JSON. The starting process parses all
 * that the other writes to stdout, so progress and errors go to stderr. A missed target and an
 * exception both end in exit status 1.
 */
#include "bench/Process.h"
#include "bench/Table.h"
#include "bench/Tutorials.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Bench {

namespace {

namespace fs = std::filesystem;

/// The newcomer's aim and reaction times vary with the seed.
constexpr int TutorialSeeds = 10;

// The names are at once the values that --trial accepts and the keys under which the table finds
// the results, so a new name here must match there.
const std::map<std::string, Findings (*)(const Trial&)> Trials{{"purchases", PlayToTheEnd},
                                                               {"simulation", Simulate},
                                                               {"drawing", Draw},
                                                               {"launch", Launch},
                                                               {"loudness", MeasureLoudness}};

/// A process of its own starts with nothing in its caches, and has its own peak of memory.
Findings RunAfresh(std::vector<std::string> arguments, const std::string& trial, const std::string& mapId,
                   const fs::path& directory) {
    fmt::print(stderr, "{}: {}\n", mapId, trial);
    // The options of the whole run, such as --short and --seed, go along to each trial. None of
    // the three added here can be among them already, since each is accepted only together with
    // --trial.
    arguments.insert(arguments.end(), {"--trial", trial, "--map", mapId, "--data-dir", directory});
    return Findings::parse(Process("forecourt-bench", arguments).Output());
}

// The purchases must come first, because their trial writes the finished save that three others
// start from.
Findings MeasureMap(const std::vector<std::string>& arguments, const std::string& mapId,
                    const fs::path& directory) {
    const fs::path finishedSave = directory / "purchases";
    fs::create_directories(finishedSave);
    Findings findings{{"purchases", RunAfresh(arguments, "purchases", mapId, finishedSave)}};
    for (const char* trial : {"simulation", "drawing", "launch"}) {
        // Each trial gets its own copy, so that what one saves does not change where the next
        // begins. The copy creates the directory and takes the files directly inside it.
        fs::copy(finishedSave, directory / trial);
        findings[trial] = RunAfresh(arguments, trial, mapId, directory / trial);
    }
    // Loudness is heard from the start of the map, as a newcomer hears it.
    fs::create_directories(directory / "loudness");
    findings["loudness"] = RunAfresh(arguments, "loudness", mapId, directory / "loudness");
    return findings;
}

/// The saves and the logs are left behind when a trial fails.
Findings MeasureMaps(const std::vector<std::string>& arguments) {
    std::string directory = fs::temp_directory_path() / "forecourt-bench-XXXXXX";
    // Replaces the six X in place, so from here on `directory` holds the real name.
    if (!mkdtemp(directory.data()))
        throw std::runtime_error("no temporary directory can be made");
    Findings maps;
    for (const char* mapId : {"inception", "second_map"})
        maps[mapId] = MeasureMap(arguments, mapId, fs::path(directory) / mapId);
    fs::remove_all(directory);
    return maps;
}

// The parser keeps references to `trial` and `trialName` and fills them in while it parses, so
// both must live until then.
void AddOptions(CLI::App& parser, Trial& trial, std::string& trialName) {
    parser.add_flag("--short", trial.isShort, "Goes through the motions, and judges no time or memory");
    parser.add_flag("--cpu-time", trial.usesCpuTime,
                    "For a busy machine: processor time, summed over all threads for a picture; not judged");
    parser.add_option("--seed", trial.seed, "One seed gives one game");
    parser.add_option("--pictures", trial.picturesDirectory, "Keeps the views that were timed there")
        ->check(CLI::ExistingDirectory);
    auto* map = parser.add_option("--map", trial.mapId)->check(CLI::IsMember({"inception", "second_map"}));
    auto* directory = parser.add_option("--data-dir", trial.dataDirectory, "The save that the trial plays");
    auto* only = parser.add_option("--trial", trialName, "Runs one trial in this process, as for a profiler")
                     ->check(CLI::IsMember(Trials))
                     ->needs(map, directory);
    // Together with `needs` above, this allows the three options only all at once or not at all.
    map->needs(only);
    directory->needs(only);
}

int Run(int argc, char** argv) {
    Trial trial;
    std::string trialName;
    CLI::App parser("Measures both finished maps at their busiest. Fails when a target is missed.");
    AddOptions(parser, trial, trialName);
    // Returns from `Run` by itself on a wrong option or on --help.
    CLI11_PARSE(parser, argc, argv);
    if (trialName.empty()) {
        const bool areMet =
            PrintTable(MeasureMaps({argv + 1, argv + argc}), !trial.isShort && !trial.usesCpuTime);
        // These times have no say in the exit status.
        PrintTutorialTimes(trial, trial.isShort ? 1 : TutorialSeeds);
        return areMet ? 0 : 1;
    }
    // The name was checked against `Trials` by the parser, so it is found here.
    fmt::print("{}\n", Trials.at(trialName)(trial).dump());
    return 0;
}

} // namespace

} // namespace Bench

int main(int argc, char** argv) {
    try {
        return Bench::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "forecourt-bench: {}\n", error.what());
        // In a trial's own process, this status is what makes `Output` throw in the process that
        // started it, and so ends the whole run.
        return 1;
    }
}
