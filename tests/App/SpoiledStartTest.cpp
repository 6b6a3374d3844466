/*
 * Runs the real programs on copies of one played save, each copy or command line spoiled in its
 * own way. Either the game must play on with the player's progress, or both programs must refuse
 * alike and leave the folder as it was. `SetUpTestSuite` makes the original save and keeps the
 * driver's report in `played`, against which later reports are compared. For each case the test
 * then copies the save, spoils it, hands it to the user that the programs run as, and starts them.
 */
#include "Engine/Storage/SaveDatabase.h"
#include "Root/Economy/StoredMoney.h"
#include "Support/SaveFiles.h"
#include "Support/TempDirectory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::Preference;
using Engine::SaveDatabase;
using Json = nlohmann::json;

/// As root, the programs run as nobody, for whom rights on files still count.
constexpr uid_t Nobody = 65534;
// Root is not held back by the rights on files, so the cases of an unwritable folder and an
// unreadable save would mean nothing without a change of user.
const bool IsRoot = geteuid() == 0;

constexpr int BoughtLevel = 3;
/// Long enough for the day's missions to be saved.
constexpr const char* PlayAndReport = "wait 31\nreport\n";
/// The driver's report on the save before it was spoiled.
Json played;

void SetValue(const fs::path& directory, const std::string& key, const std::string& sqlValue) {
    // `sqlValue` enters the statement as it stands, so text must bring its own quotes, as in
    // `'inf'`, while a bare 0 is a number. An existing row is replaced because `key` is the
    // primary key.
    Execute(directory / "save.db", fmt::format("REPLACE INTO prefs VALUES('{}', {})", key, sqlValue));
}

/// Every file of the directory and what it holds, but the log, which a refusal may add a line to.
std::map<std::string, std::string> Contents(const fs::path& directory) {
    std::map<std::string, std::string> contents;
    std::error_code ignored;
    // Paths are relative to the folder, so two results differ as soon as a file appears, vanishes
    // or changes its bytes.
    for (const auto& entry : fs::recursive_directory_iterator(directory, ignored))
        if (entry.path().filename() != "forecourt.log")
            contents[entry.path().lexically_relative(directory).string()] =
                entry.is_regular_file() ? Bytes(entry.path()) : "(folder)";
    return contents;
}

struct Finished {
    // Stays -1 when the program was ended by a signal.
    int status = -1;
    std::string output;
    std::string errors;
};

/// One of the real programs, in a process of its own that reaches no network and no sound device.
Finished RunProgram(const char* name, const std::vector<std::string>& arguments, const std::string& input) {
    // The streams are files and not pipes, so the child cannot block on a full pipe, and its input
    // ends where `input` does.
    const TempDirectory streams;
    std::ofstream(streams.Path() / "in") << input;
    const auto program = fs::read_symlink("/proc/self/exe").replace_filename(name).string();
    std::vector<std::string> command;
    if (IsRoot)
        command = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Holds pointers into the strings of `command`, which must stay unchanged until `execv`; the
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& part : command)
        argv.push_back(part.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // Opened before `setpriv` gives up root, so the program inherits streams in a folder that
        // it need not have rights to.
        dup2(open((streams.Path() / "in").c_str(), O_RDONLY), 0);
        dup2(open((streams.Path() / "out").c_str(), O_WRONLY | O_CREAT, 0644), 1);
        dup2(open((streams.Path() / "err").c_str(), O_WRONLY | O_CREAT, 0644), 2);
        // Proxies named for one protocol would take precedence over `all_proxy`.
        for (const char* proxy : {"http_proxy", "https_proxy", "HTTPS_PROXY"})
            unsetenv(proxy);
        setenv("all_proxy", "127.0.0.1:1", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        alarm(120); // A game that starts when it should refuse would play on for ever.
        // The alarm outlives this call, and a program that it ends is reported with status -1.
        execv(argv[0], argv.data());
        // Reached only if the program could not be started. `_exit` keeps the copy of the test
        // process from running exit handlers or flushing inherited buffers a second time.
        _exit(127);
    }
    int status = 0;
    // The output files are read only after the child has ended, when they are complete.
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Bytes(streams.Path() / "out"),
            Bytes(streams.Path() / "err")};
}

void GiveToThePlayer(const fs::path& directory) {
    if (!IsRoot)
        return;
    // The iterator below does not yield the folder itself, so it is handed over here.
    EXPECT_EQ(chown(directory.c_str(), Nobody, Nobody), 0);
    for (const auto& entry : fs::recursive_directory_iterator(directory))
        EXPECT_EQ(lchown(entry.path().c_str(), Nobody, Nobody), 0);
}

// `Played` asks for status 0 from the driver, and `Refused` for status 2 from both programs.
enum class Outcome { Played, Refused };

// `spoil` runs on a fresh copy before the programs start. A case that is `Played` must set
// `check`, since calling an empty function throws; for a refused one it is not called.
struct Case {
    const char* name;
    std::function<void(const fs::path& save)> spoil;
    /// "{}" stands for the save's folder.
    std::vector<std::string> arguments = {"--data-dir", "{}"};
    Outcome outcome = Outcome::Played;
    /// Given the driver's report and the folder after the game has quit.
    std::function<void(const Json& report, const fs::path& save)> check = {};
};

void KeepsProgress(const Json& report, const fs::path&) {
    // Compares for equality, money included, so this suits only cases that leave the wallet's
    // value alone.
    for (const char* figure : {"map", "level", "stars", "money"})
        EXPECT_EQ(report[figure], played[figure]) << figure;
}

void WalletIsSound(const Json& report, const fs::path&) {
    // The spoiled amount cannot be compared with the old one, so only its range is checked. A nan
    // would fail this comparison too.
    EXPECT_GE(report["money"].get<double>(), 0);
    EXPECT_LE(report["money"].get<double>(), Root::Economy::MostMoney);
    EXPECT_EQ(report["level"], played["level"]);
}

class SpoiledStartTest : public testing::Test {
protected:
    /// A save bought up to a level of the first map and played for a moment.
    static void SetUpTestSuite() {
        original = new TempDirectory;
        // Lets the other user enter the folder, and the change of owner below lets it create the
        // save inside.
        fs::permissions(original->Path(), fs::perms(0755));
        GiveToThePlayer(original->Path());
        const auto save = (original->Path() / "save").string();
        const Finished run = RunProgram(
            "forecourt-drive",
            {"--data-dir", save, "--bought", fmt::format("inception:{}", BoughtLevel), "--money", "1234"},
            PlayAndReport);
        // Checked before parsing, as the output of a failed run need not be a report.
        ASSERT_EQ(run.status, 0) << run.errors;
        played = Json::parse(run.output);
        // Proves that the purchase took effect, without which the later comparisons of the level
        // would say little.
        ASSERT_EQ(played["level"], BoughtLevel);
    }
    static void TearDownTestSuite() { delete original; }

    static inline TempDirectory* original = nullptr;
};

TEST_F(SpoiledStartTest, NoStartCostsProgressAndWhatCannotBeUsedIsRefusedAlike) {
    // Has to match the saved text to the letter, including the ".0"; the case that uses it first
    // asserts that it is there.
    const std::string firstReward = R"("DoubleValue":125.0)";
    const Case cases[] = {
        {"a sound save", [](const fs::path&) {}, {"--data-dir", "{}"}, Outcome::Played, KeepsProgress},
        {"a lost save.db",
         [](const fs::path& save) { fs::remove(save / "save.db"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         KeepsProgress},
        {"a repair killed between its renames",
         [](const fs::path& save) {
             // Leaves the damaged file set aside and a draft copied from the backup, but no
             // `save.db`, as if the repair had stopped before its last rename.
             fs::rename(save / "save.db", save / "save.damaged-1.db");
             fs::copy_file(save / "save.backup.db", save / "save.draft");
         },
         {"--data-dir", "{}"},
         Outcome::Played,
         KeepsProgress},
        {"a table without its primary key",
         [](const fs::path& save) {
             // The rows stay the same, but without the key the table no longer keeps a second row
             // with the same key out.
             Execute(save / "save.db",
                     "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs(key TEXT, value); "
                     "INSERT INTO prefs SELECT * FROM old; DROP TABLE old");
         },
         {"--data-dir", "{}"},
         Outcome::Played,
         [](const Json& report, const fs::path& save) {
             KeepsProgress(report, save);
             // Shows that the save was rebuilt, with the damaged file kept beside it, and not
             // merely opened.
             EXPECT_TRUE(fs::exists(save / "save.damaged-1.db"));
             // The wallet is stored as text, so the reported number is formatted before the
             // comparison.
             EXPECT_EQ(SaveDatabase::Read(save / "save.db").at("x_money_count_GreenDollar"),
                       Preference(fmt::to_string(played["money"].get<double>())));
         }},
        {"a table with a further column",
         [](const fs::path& save) { Execute(save / "save.db", "ALTER TABLE prefs ADD COLUMN note"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         KeepsProgress},
        {"no stars, with levels bought",
         [](const fs::path& save) { SetValue(save, "x_stars_count_inception", "0"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         KeepsProgress},
        {"a mission reward of 1.7e308",
         [&](const fs::path& save) {
             // The missions are one JSON text under a single key, so the reward is changed by
             // replacing part of that text.
             std::string missions =
                 std::get<std::string>(SaveDatabase::Read(save / "save.db").at("x_daily_active_missions"));
             ASSERT_NE(missions.find(firstReward), missions.npos);
             // Changes the first match only. The number is still finite, but doubling it would
             // overflow to infinity.
             missions.replace(missions.find(firstReward), firstReward.size(), R"("DoubleValue":1.7e308)");
             SetValue(save, "x_daily_active_missions", fmt::format("'{}'", missions));
         },
         {"--data-dir", "{}"},
         Outcome::Played,
         [](const Json& report, const fs::path& save) {
             KeepsProgress(report, save);
             const Json missions = Json::parse(
                 std::get<std::string>(SaveDatabase::Read(save / "save.db").at("x_daily_active_missions")));
             for (const Json& mission : missions)
                 EXPECT_LE(mission["Reward"]["Value"]["DoubleValue"].get<double>(), 125);
         }},
        {"a wallet of 1.7e308",
         [](const fs::path& save) { SetValue(save, "x_money_count_GreenDollar", "'1.7e308'"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         WalletIsSound},
        {"a wallet of inf",
         [](const fs::path& save) { SetValue(save, "x_money_count_GreenDollar", "'inf'"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         WalletIsSound},
        {"a wallet of nan",
         [](const fs::path& save) { SetValue(save, "x_money_count_GreenDollar", "'nan'"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         WalletIsSound},
        {"a wallet of -5",
         [](const fs::path& save) { SetValue(save, "x_money_count_GreenDollar", "'-5'"); },
         {"--data-dir", "{}"},
         Outcome::Played,
         WalletIsSound},

        {"a folder that is a file", [](const fs::path&) {}, {"--data-dir", "{}/save.db"}, Outcome::Refused},
        {"a folder under a file",
         [](const fs::path&) {},
         {"--data-dir", "{}/save.db/deeper"},
         Outcome::Refused},
        {"a folder without a name", [](const fs::path&) {}, {"--data-dir", ""}, Outcome::Refused},
        {"a folder that cannot be written",
         [](const fs::path& save) { fs::permissions(save, fs::perms(0555)); },
         {"--data-dir", "{}"},
         Outcome::Refused},
        {"a save that cannot be read",
         [](const fs::path& save) { fs::permissions(save / "save.db", fs::perms(0)); },
         {"--data-dir", "{}"},
         Outcome::Refused},
        {"money that is no number",
         [](const fs::path&) {},
         {"--data-dir", "{}", "--bought", "inception:2", "--money", "nan"},
         Outcome::Refused},
        {"money owed",
         [](const fs::path&) {},
         {"--data-dir", "{}", "--bought", "inception:2", "--money", "-5"},
         Outcome::Refused},
        {"endless money",
         [](const fs::path&) {},
         {"--data-dir", "{}", "--bought", "inception:2", "--money", "inf"},
         Outcome::Refused},
        {"level zero",
         [](const fs::path&) {},
         {"--data-dir", "{}", "--bought", "inception:0"},
         Outcome::Refused},
    };
    for (const Case& spoiled : cases) {
        SCOPED_TRACE(spoiled.name);
        // A folder for each case, so that damage done by one cannot reach the next.
        const TempDirectory directory;
        fs::permissions(directory.Path(), fs::perms(0755));
        const fs::path save = directory.Path() / "save";
        fs::copy(original->Path() / "save", save, fs::copy_options::recursive);
        // Spoiling comes before the handover, because files that it creates as root would
        // otherwise keep root as their owner. The handover leaves the permission bits that a case
        // has set.
        spoiled.spoil(save);
        GiveToThePlayer(save);
        std::vector<std::string> arguments;
        // "{}/save.db/deeper" becomes a path below this copy's database, while an empty argument
        // stays empty. `fmt::runtime` is needed because the pattern is not known when compiling.
        for (const std::string& argument : spoiled.arguments)
            arguments.push_back(fmt::format(fmt::runtime(argument), save.string()));

        // Only the driver runs here, since it quits when its script is done, while the launcher
        // would play on until the alarm.
        if (spoiled.outcome == Outcome::Played) {
            const Finished run = RunProgram("forecourt-drive", arguments, PlayAndReport);
            EXPECT_EQ(run.status, 0) << run.errors;
            if (run.status == 0)
                spoiled.check(Json::parse(run.output), save);
            continue;
        }
        // Taken after the spoiling, so the programs are held to the folder as they found it.
        const auto before = Contents(save);
        for (const char* program : {"forecourt", "forecourt-drive"}) {
            const Finished run = RunProgram(program, arguments, "report\n");
            // Tells a refusal apart from 127, a program that could not be started, and from -1,
            // one ended by a signal.
            EXPECT_EQ(run.status, 2) << program << ": " << run.errors;
            // Matches the whole error output, so a refusal is exactly one line that begins with
            // the program's name.
            EXPECT_THAT(run.errors, testing::MatchesRegex(fmt::format("{}: [^\n]+\n", program)));
            // Checked after each program, so a change is laid to the one that made it.
            EXPECT_EQ(Contents(save), before) << program;
        }
        // One case takes away the right to write, without which the files inside could not be
        // deleted with the temporary folder.
        fs::permissions(save, fs::perms(0755));
    }
}

} // namespace
