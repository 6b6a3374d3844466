/*
 * Measures a tutorial in game time: it writes a save that stands at the tutorial's start, then has
 * a driver play until it is passed. The engine that writes the save is gone before the driver
 * starts, and the directory, declared first, outlives them both.
 */
#include "drive/TutorialTimes.h"

#include "drive/Driver.h"
#include "drive/Purchases.h"

#include <fmt/format.h>

#include <filesystem>
#include <sstream>

namespace Drive {

namespace {

namespace fs = std::filesystem;

/// Removed with whatever is in it when it goes.
class Scratch {
public:
    Scratch() {
        std::string path = fs::temp_directory_path() / "forecourt-tutorial-XXXXXX";
        // The six X are overwritten in place, so the path has to be a writable string.
        if (!mkdtemp(path.data()))
            throw CommandError("no temporary directory can be made");
        _path = path;
    }
    ~Scratch() {
        // A destructor must not throw, so a failed removal is passed over.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

} // namespace

double TimeTutorial(App::Options options, std::string_view tutorialId, Playing playing) {
    const Scratch save;
    options.dataDirectory = save.Path();
    WriteOfferedSave(save.Path(), "inception", tutorialId);
    std::ostringstream reports;
    Driver driver(options, reports);
    driver.WaitWhileLoading();
    // Taken after loading, which is thus not part of the time.
    const double start = driver.Elapsed();
    driver.Execute(
        fmt::format("{} until {}", playing == Playing::Autopilot ? "autopilot" : "newcomer", tutorialId));
    const double seconds = driver.Elapsed() - start;
    driver.Quit();
    return seconds;
}

} // namespace Drive
