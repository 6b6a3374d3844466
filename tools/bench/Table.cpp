/*
 * Turns the findings of all maps into a table with a row for each figure and a column for each
 * map, and decides whether the targets are met. Each row has a function that reads one map's
 * findings and returns a cell: the text to print and whether the target is met. `PrintRows` then
 * weighs that against the row's dependence on the machine, so a figure can be shown without being
 * judged. Two tables of rows are printed in turn, and a miss in either makes the result false.
 */
#include "bench/Table.h"

#include <fmt/format.h>

namespace Bench {

namespace {

// `text` is rounded for the reader, while `isMet` comes from the exact value.
struct Cell {
    std::string text;
    bool isMet = true;
};

// `target` is only printed. The limit that counts stands in the cell's function, so the two must
// be changed together.
struct Row {
    const char* figure;
    const char* target;
    Cell (*cell)(const Findings& map);
    /// False for what is the same on any machine.
    bool dependsOnMachine = true;
};

// Throws when the trial or the name is missing, so a gap in the findings ends the table instead of
// passing as zero.
double Read(const Findings& map, const char* trial, const char* name) {
    return map.at(trial).at(name);
}

double WorstOf(const Findings& map, const char* name) {
    return std::max(Read(map, "purchases", name), Read(map, "simulation", name));
}

// Shows two decimals below 1 ms, one below 100 and none from there on: 0.167 becomes "0.17 ms" and
// 812.3 becomes "812 ms". A time of 8.04 against a limit of 8 is printed as "8.0 ms" and still
// missed. Without a limit the cell counts as met.
Cell Milliseconds(double time, double limit = INFINITY) {
    return {fmt::format("{:.{}f} ms", time, time < 1 ? 2 : time < 100 ? 1 : 0), time <= limit};
}

Cell Speed(const Findings& map) {
    const double frame = Read(map, "simulation", "meanFrame");
    // A frame stands for 1000 / 60, or about 16.67 ms, of game time. A mean of 0.2 ms gives 83
    // times (200 us), which misses the target of 100.
    const double times = 1000.0 / 60 / frame;
    return {fmt::format("{:.0f} times ({:.0f} us)", times, frame * 1000), times >= 100};
}

Cell DrawingLoad(const Findings& map) {
    const double calls = Read(map, "drawing", "drawCalls");
    const double triangles = Read(map, "drawing", "triangles");
    return {fmt::format("{} and {}", calls, triangles), calls <= 150 && triangles <= 80'000};
}

Cell Memory(const Findings& map) {
    const double megabytes = Read(map, "simulation", "peakRssMb");
    return {fmt::format("{:.0f} MB", megabytes), megabytes <= 100};
}

Cell Repeatability(const Findings& map) {
    const std::string hash = map.at("simulation").at("stateHash");
    // Both trials start from copies of one save. Different hashes mean that the run with pictures
    // did not end in the same state as the run without.
    return {hash, map.at("drawing").at("stateHash") == hash};
}

Cell Loudness(const Findings& map) {
    const double loudness = Read(map, "loudness", "integratedLufs");
    // Within 2 on either side of -16, so from -18 to -14 with both ends included.
    return {fmt::format("{:.1f} LUFS", loudness), std::abs(loudness + 16) <= 2};
}

Cell TruePeak(const Findings& map) {
    const double peak = Read(map, "loudness", "truePeakDbfs");
    return {fmt::format("{:.1f} dBFS", peak), peak <= -1};
}

Cell TouchOverMusic(const Findings& map) {
    // Looks for the least margin and names its sound: with 5.2 for one and 3.4 for `TakeMoney`,
    // the cell reads "3.4 LU (TakeMoney)" and is met.
    double margin = INFINITY;
    std::string quietest;
    for (const auto& touch : map.at("loudness").at("touchOverMusic").items())
        if (touch.value() < margin)
            margin = touch.value(), quietest = touch.key();
    return {fmt::format("{:.1f} LU ({})", margin, quietest), margin >= 3};
}

Cell Errors(const Findings& map) {
    // Adds the drawing's errors to the greater count of the other two trials, so it is zero only
    // when all three are.
    const double errors = WorstOf(map, "errors") + Read(map, "drawing", "errors");
    return {fmt::to_string(errors), errors == 0};
}

// Rows that end in `false` are judged in every run. The others, memory and the loudness of the mix
// among them, are judged only when `judgesTimes` is set.
constexpr Row Figures[]{
    {"simulation at 60 frames a second, no drawing", "100 times (167 us)", Speed},
    {"a frame's simulation, 99th percentile", "1 ms",
     [](const Findings& map) { return Milliseconds(Read(map, "simulation", "p99Frame"), 1); }},
    {"the worst frame, with purchases, graph updates and saves", "8 ms",
     [](const Findings& map) { return Milliseconds(WorstOf(map, "worstFrame"), 8); }},
    {"draw calls, and triangles, a frame, shadows included", "150 and 80000", DrawingLoad, false},
    {"drawing 540x1080 in software", "33 ms",
     [](const Findings& map) { return Milliseconds(Read(map, "drawing", "picture"), 33); }},
    {"from launch to the first frame of a finished map", "1000 ms",
     [](const Findings& map) { return Milliseconds(Read(map, "launch", "launch"), 1000); }},
    {"memory, no drawing", "100 MB", Memory},
    // A short run hears too little of the game to be judged by.
    {"a minute of play at full volume, integrated", "-16 LUFS +-2", Loudness},
    {"its true peak", "-1 dBFS", TruePeak},
    {"the quietest sound that answers a touch, over the music", "3 LU", TouchOverMusic, false},
};

// The three times here have no limit and are only for information. The last two rows are judged
// like any other that ends in `false`, and can fail the run.
constexpr Row Besides[]{
    {"the frame that loads the map, which is left out above", "",
     [](const Findings& map) { return Milliseconds(WorstOf(map, "sceneLoad")); }},
    {"the slowest single picture, with all that is new in it", "",
     [](const Findings& map) { return Milliseconds(Read(map, "drawing", "worstPicture")); }},
    {"the very first launch, with no shaders in the cache", "",
     [](const Findings& map) { return Milliseconds(Read(map, "launch", "coldLaunch")); }},
    {"state hash, with pictures and without", "equal", Repeatability, false},
    {"errors", "0", Errors, false},
};

// Each cell takes 26 places, so the columns of the maps line up. The heading goes through here
// too, with the maps' names as its cells.
void PrintLine(std::string_view figure, std::string_view target, const std::vector<std::string>& cells) {
    fmt::print("{:<58}{:>18}{:>26}\n", figure, target, fmt::join(cells, ""));
}

bool PrintRows(std::span<const Row> rows, const Findings& maps, bool judgesTimes) {
    bool areAllMet = true;
    for (const Row& row : rows) {
        std::vector<std::string> cells;
        for (const Findings& map : maps) {
            const Cell cell = row.cell(map);
            // A target that is not met counts as missed only if times are judged or the row is the
            // same on any machine. Otherwise the value is printed without a mark.
            const bool isMissed = !cell.isMet && (judgesTimes || !row.dependsOnMachine);
            cells.push_back(isMissed ? "MISSED " + cell.text : cell.text);
            // Goes on after a miss, so that every row is still printed.
            areAllMet = areAllMet && !isMissed;
        }
        PrintLine(row.figure, row.target, cells);
    }
    return areAllMet;
}

} // namespace

bool PrintTable(const Findings& maps, bool judgesTimes) {
    std::vector<std::string> mapIds;
    for (const auto& map : maps.items())
        mapIds.push_back(map.key());
    PrintLine("figure", "target", mapIds);
    const bool areFiguresMet = PrintRows(Figures, maps, judgesTimes);
    fmt::print("\n");
    // The call has to stand on the left of `&&`: on the right, a miss in the first table would
    // keep the second from being printed.
    return PrintRows(Besides, maps, judgesTimes) && areFiguresMet;
}

} // namespace Bench
