/*
 * Turns a command line into `Options` and wraps a whole program run around it. `RunProgram` calls
 * `ParseOptions`, which takes the program's defaults, binds parser options to their fields and
 * lets parsing overwrite them. Values with a format of their own pass through small functions that
 * throw `UsageError`, and the wrapper turns what is thrown into a message and an exit status.
 * `PrepareDataDirectory` stands apart from parsing, so asking for help creates no folder.
 */
#include "App/Options.h"

#include "Desktop/DataDirectory.h"
#include "Engine/Storage/SaveFile.h"
#include "Root/Economy/StoredMoney.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <random>

namespace App {
namespace {

const char* NameOf(Program program) {
    return program == Program::Driver ? "forecourt-drive" : "forecourt";
}

PixelSize ParseSize(const std::string& text) {
    const auto isSound = [](int pixels) { return pixels >= 64 && pixels <= 8192; };
    PixelSize size;
    char cross = 0;
    std::istringstream in(text);
    // Reaching the end of the text right after the height proves that nothing follows it:
    // "540x1080" passes, while "540x1080p" leaves the "p" unread and is refused. The stream skips
    // blanks before a value, so "540 x 1080" passes as well.
    if (!(in >> size.width >> cross >> size.height) || cross != 'x' || !in.eof() || !isSound(size.width) ||
        !isSound(size.height))
        throw UsageError(fmt::format("--size: '{}' is not WIDTHxHEIGHT, each from 64 to 8192", text));
    return size;
}

Engine::UtcTime ParseStart(const std::string& text) {
    const auto time = Engine::ParseUtc(text);
    if (!time)
        throw UsageError(fmt::format("--now: '{}' is not a time like 2027-01-15T12:00:00Z", text));
    return *time;
}

double ParseMoney(const std::string& text) {
    double money = 0;
    std::istringstream in(text);
    // Both bounds are allowed. "250.5" is read to its end and passes, "250x" stops at the "x" and
    // fails, and "-1" lies below the range.
    if (!(in >> money) || !in.eof() || !std::isfinite(money) || money < 0 || money > Root::Economy::MostMoney)
        throw UsageError(
            fmt::format("--money: '{}' is not an amount from 0 to {:.0f}", text, Root::Economy::MostMoney));
    return money;
}

// The parser keeps references to the fields of `options` and writes to them during parsing, so
// this object must stay in place until then.
void AddGameOptions(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataDirectory, "Holds save.db and forecourt.log")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen")
        ->type_name("WxH");
    parser.add_option("--language", options.language, "Sets and stores the language: Eng, Deu, Jpn, ...")
        ->type_name("CODE");
    parser.add_option("--settings", options.settingsFile, "Used in place of the shipped SDK settings")
        ->type_name("FILE");
    parser.add_option("--scene", options.scene, "Starts the cable-and-plug prototype")
        ->check(CLI::IsMember({"Prototype"}));
}

void AddDriverOptions(CLI::App& parser, Options& options) {
    const auto setAds = [&](const std::string& text) {
        // The check on `--ads` lets three words through, so whatever is neither "ready" nor "none"
        // here is "fail".
        options.ads = text == "ready" ? AdSupply::Ready : text == "none" ? AdSupply::None : AdSupply::Fail;
    };
    parser.add_option("--seed", options.seed, "One seed and one input give one game");
    parser
        .add_option("--fps", options.framesPerSecond,
                    "Frames in a second; below 10 the game runs slow, as a frame covers at most 0.1 s")
        ->check(CLI::Range(1, 1000));
    parser
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { options.virtualStart = ParseStart(text); },
            "Where the virtual clock starts")
        ->type_name("TIME");
    parser.add_option_function<std::string>("--ads", setAds, "What the ad service answers")
        ->check(CLI::IsMember({"ready", "none", "fail"}));
    // The delimiter splits the text into the pair, so "Name:3" gives the map "Name" and level 3.
    // `needs` looks the other option up by name at once, which is why `AddGameOptions` has to run
    // before this function.
    auto* bought =
        parser.add_option("--bought", options.bought, "First buys the save up to that level, for free")
            ->delimiter(':')
            ->type_name("MAP:LEVEL")
            ->needs("--data-dir");
    // Since `--bought` itself needs `--data-dir`, an amount of money also demands a folder that
    // was named outright.
    parser
        .add_option_function<std::string>(
            "--money", [&](const std::string& text) { options.money = ParseMoney(text); },
            "What that map's wallet then holds")
        ->type_name("AMOUNT")
        ->needs(bought);
}

Options LauncherDefaults() {
    std::random_device entropy;
    // Each draw gives 32 bits. The cast comes before the shift, so the first draw moves into the
    // upper half without losing bits: draws of 1 and 2 make 0x100000002. The launcher has no
    // `--seed` option, so this value stands.
    return {.seed = std::uint64_t(entropy()) << 32 | entropy()};
}

} // namespace

Options DriverDefaults() {
    // The fixed time, together with the default seed of 1, lets a driven game repeat itself.
    // Setting a size here also keeps it independent of any display.
    return {.size = PixelSize(), .virtualStart = Engine::ParseUtc("2027-01-15T12:00:00Z")};
}

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    const bool isDriver = program == Program::Driver;
    Options options = isDriver ? DriverDefaults() : LauncherDefaults();
    // This is set before parsing, so `--data-dir` can replace it.
    options.dataDirectory = Desktop::DefaultDataDirectory();

    CLI::App parser(isDriver ? "Plays Forecourt with no window, from commands on standard input."
                             : "Run a roadside fuel station, and grow it into a service area.",
                    NameOf(program));
    AddGameOptions(parser, options);
    if (isDriver)
        AddDriverOptions(parser, options);
    try {
        // `CallForHelp` derives from `ParseError` in CLI11, so its handler must come first or a
        // plea for help would be reported as an error. A `UsageError` thrown by a value's own
        // function matches neither handler and passes through unchanged.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // An empty path means a game that keeps nothing, which nobody asks for by giving no folder.
    if (parser.count("--data-dir") > 0 && options.dataDirectory.empty())
        throw UsageError("--data-dir: the folder's name is empty");
    return options;
}

void PrepareDataDirectory(const std::filesystem::path& directory) {
    if (directory.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The verdict rests on whether a folder is there now, not on the error code, so one that
    // existed already passes. The code only adds the system's reason to the message.
    if (!std::filesystem::is_directory(directory))
        throw UsageError(fmt::format("--data-dir: '{}' is no folder and none can be made there{}",
                                     directory.string(), error ? ": " + error.message() : ""));
    // Making files in a folder takes the right to enter it as well as the right to write.
    if (access(directory.c_str(), W_OK | X_OK) != 0)
        throw UsageError(fmt::format("--data-dir: '{}' cannot be written to", directory.string()));
}

int RunProgram(Program program, int argc, const char* const* argv, int (*run)(const Options&)) {
    try {
        const auto options = ParseOptions(program, argc, argv);
        return options ? run(*options) : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", NameOf(program), error.what());
        // Casting a pointer gives null on a mismatch instead of throwing, so the two kinds can be
        // tried in turn.
        const bool isRefused = dynamic_cast<const UsageError*>(&error) ||
                               dynamic_cast<const Engine::UnreadableSaveError*>(&error);
        return isRefused ? 2 : 1;
    }
}

} // namespace App
