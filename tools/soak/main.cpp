/*
 * Turns the command line into one of three soak runs and its outcome into the exit code. The
 * options fill local variables, which the chosen subcommand's callback reads, so the run itself
 * takes place inside the parse call.
 */
#include "soak/Runs.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

namespace {

int ParseAndRun(int argc, char** argv) {
    std::filesystem::path directory;
    std::string mapId;
    double hours = 0;
    int kills = 0, first = 0, stride = 1;

    CLI::App parser("The parts of scripts/long-runs that a shell cannot do.", "forecourt-soak");
    // Exactly one subcommand must be given; DIR belongs to the parser itself, so all three share
    // it.
    parser.require_subcommand(1)
        ->add_option("DIR", directory, "An empty directory for the saves")
        ->required();

    auto* play = parser.add_subcommand("hours", "Plays a finished map, and checks that nothing piles up");
    play->add_option("MAP", mapId)->required();
    play->add_option("HOURS", hours)->required()->check(CLI::Range(0.1, 1000.0));
    play->callback([&] { Soak::PlayForHours(directory, mapId, hours); });

    auto* kill = parser.add_subcommand("kills", "Kills the game in play, and checks what it comes back with");
    kill->add_option("MAP", mapId)->required();
    kill->add_option("KILLS", kills)->required()->check(CLI::PositiveNumber);
    kill->callback([&] { Soak::KillAgainAndAgain(directory, mapId, kills); });

    auto* spoil = parser.add_subcommand("keys", "Plays with one stored value spoiled at a time");
    // Both may be left out, and 0 and 1 then cover every case; 2 and 5 would try 2, 7, 12 and so
    // on.
    spoil->add_option("FIRST", first, "The first case to try")->check(CLI::NonNegativeNumber);
    spoil->add_option("STRIDE", stride, "How far it is to the next")->check(CLI::PositiveNumber);
    spoil->callback([&] { Soak::SpoilKeys(directory, first, stride); });

    try {
        parser.parse(argc, argv);
        fmt::print("\n");
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also lands here and exits with 0. A fault thrown by a run is no
        // ParseError, so it passes on to main.
        return parser.exit(error);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        return ParseAndRun(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "forecourt-soak: %s\n", error.what());
        return 1;
    }
}
