#pragma once

#include "Desktop/AdSupply.h"
#include "Engine/Core/Clock.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace App {

using Desktop::AdSupply;

struct PixelSize {
    int width = 540;
    int height = 1080;
};

/// What the command line can say.
struct Options {
    /// Empty: nothing is read from or written to the disk.
    std::filesystem::path dataDirectory;
    std::optional<PixelSize> size;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> settingsFile;
    /// Started in place of the game.
    std::optional<std::string> scene;

    // Only the driver takes these.
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    /// Set when the game runs on a virtual clock, with no window and no sound device.
    std::optional<Engine::UtcTime> virtualStart;
    AdSupply ads = AdSupply::Ready;
    /// The map and the level that the save is bought up to before the game starts, and its wallet then.
    std::optional<std::pair<std::string, int>> bought;
    std::optional<double> money;
};

/// A bad option or an unreadable file.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Program { Launcher, Driver };

/// None when only the help was asked for, which has then been printed. Throws `UsageError`.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

/// Makes the data directory when it is missing. Throws `UsageError` when it cannot hold a save; an empty path
/// keeps nothing on the disk and passes.
void PrepareDataDirectory(const std::filesystem::path& directory);

/// The options of a driven game that is given none, but with no data directory.
Options DriverDefaults();

/// The whole of a `main`: gives the options to `run` and returns its exit status. An error is one line on
/// standard error, and status 2 for a `UsageError` or a save that cannot be read, else 1.
int RunProgram(Program program, int argc, const char* const* argv, int (*run)(const Options&));

} // namespace App
