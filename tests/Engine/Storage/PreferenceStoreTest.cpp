/*
 * Checks that saved preferences survive restarts, damage, failed writes and kills. The tests write
 * through Storage() and then start the engine again: SaveAndQuit ends it in order, while Relaunch
 * drops it without a quit, so that what was not committed is lost. Messages logged while the save
 * is opened are gathered in lines, which tells the tests what repair took place. FullDisk and
 * ReadOnlyDirectory make writing fail for the length of a scope, and the last test kills a forked
 * writer at varied moments.
 */
#include "Engine/Core/RandomSequence.h"
#include "Engine/Storage/SaveFile.h"
#include "Engine/Storage/Storage.h"
#include "Support/EngineTest.h"
#include "Support/SaveFiles.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// While it lives, every write to a file fails.
class FullDisk {
public:
    // Lowers the soft limit and keeps the hard one, so that the destructor may raise it again
    // without privileges.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes up before the signal handler comes back, as a write over the limit could
        // otherwise end the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Set before the constructor's body lowers the limit. With SIGXFSZ ignored, a write beyond it
    // returns an error instead of killing the tests.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, nothing in the directory can be written, also when the tests run as root.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(fs::path directory) : _directory(std::move(directory)) {
        SetPermissions(fs::perms(0555));
        // Root passes over permission bits, so the effective user is changed, after the
        // permissions are set. The call leaves the saved user alone, which allows the way back.
        if (_user == 0)
            EXPECT_EQ(seteuid(65534), 0);
    }
    ~ReadOnlyDirectory() {
        // The user comes first, since an ordinary user may not change the mode of another's files.
        EXPECT_EQ(seteuid(_user), 0);
        SetPermissions(fs::perms(0755));
    }

private:
    void SetPermissions(fs::perms permissions) const {
        fs::permissions(_directory, permissions);
        for (const auto& entry : fs::directory_iterator(_directory))
            fs::permissions(entry, permissions);
    }

    fs::path _directory;
    uid_t _user = geteuid();
};

class PreferenceStoreTest : public EngineTest {
protected:
    PreferenceStoreTest() { UseDiskSave(); }

    fs::path File(const char* name = "save.db") const { return launch.dataDirectory / name; }

    /// Starts the engine again without a quit, and opens the save.
    void Relaunch() {
        runtime.reset();
        Restart();
        // Listening starts before Storage() opens the save, so its messages on damage or loss are
        // caught.
        Log::Written().AddDetached([this](const LogEntry& entry) { lines.push_back(entry.message); });
        lines.clear();
        Storage();
    }

    void SaveAndQuit(int money) {
        Storage().SetInt("money", money);
        runtime->Quit();
        runtime.reset();
    }

    void SaveInAFrame(int money) {
        Storage().SetInt("money", money);
        // Save marks the frame for a commit, which takes place in Frame.
        Storage().Save();
        Frame();
    }

    std::vector<std::string> lines;
};

TEST_F(PreferenceStoreTest, KeepsEachTypeApartOverARestart) {
    // The explicit length of 5 keeps the zero byte and what follows it; without it the string
    // would end after two characters.
    const std::string text("a'\0;\xff", 5);
    Storage().SetInt("int", -7);
    Storage().SetFloat("float", 2);
    Storage().SetInt("text", 1);
    Storage().SetString("text", text);
    Storage().SetString("digits", "12");
    const auto digest = Storage().Digest();
    // Nothing called Save, so the values depend on Restart ending the running engine with a
    // commit, unlike Relaunch.
    Restart();

    EXPECT_EQ(Storage().GetInt("int"), -7);
    EXPECT_EQ(Storage().GetFloat("float"), 2);
    EXPECT_EQ(Storage().GetString("text"), text);
    EXPECT_EQ(Storage().GetInt("float", 9), 9);
    EXPECT_EQ(Storage().GetInt("digits", 9), 9);
    EXPECT_EQ(Storage().GetString("int", "none"), "none");
    EXPECT_EQ(Storage().Digest(), digest);
    Storage().SetFloat("int", -7);
    EXPECT_NE(Storage().Digest(), digest);
}

TEST_F(PreferenceStoreTest, SaveCommitsTheWholeFrameAndAPauseCommitsAtOnce) {
    Storage().SetInt("paid", 1);
    Storage().Save();
    // Written after Save but in the same frame, so it is committed too.
    Storage().SetInt("bought", 1);
    Frame();
    Storage().SetInt("unsaved", 1);
    Frame();
    Relaunch();
    EXPECT_TRUE(Storage().HasKey("paid") && Storage().HasKey("bought"));
    EXPECT_FALSE(Storage().HasKey("unsaved"));

    Storage().SetInt("paused", 1);
    Runtime::Pause();
    Relaunch();
    EXPECT_TRUE(Storage().HasKey("paused"));
}

TEST_F(PreferenceStoreTest, ADamagedSaveIsMovedAsideAndTheBackupTakesItsPlace) {
    SaveAndQuit(42);
    const std::string sound = Bytes(File());
    // The cut and altered ones are made from the save of 42. From the second round on the backup
    // holds a higher number, so a value taken from the damaged file would show.
    const std::string damages[] = {
        "",
        "garbage",
        std::string(sound.size(), 'x'),
        sound.substr(0, sound.size() - 1),
        sound.substr(0, 4096),
        std::string(sound).replace(4096, 64, 64, '\x55'),
    };
    int number = 0;
    for (const std::string& damaged : damages) {
        const std::string aside = fmt::format("save.damaged-{}.db", ++number);
        std::ofstream(File(), std::ios::binary) << damaged;
        Relaunch();
        // Round 1 expects 42 from the backup and then saves 43, which round 2 expects: a quit
        // renews the backup.
        EXPECT_EQ(Storage().GetInt("money"), 41 + number);
        EXPECT_THAT(lines, ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(fs::exists(File(aside.c_str())) && Bytes(File(aside.c_str())) == damaged) << aside;
        SaveAndQuit(42 + number);
    }
}

TEST_F(PreferenceStoreTest, WithNoSoundBackupANewGameBegins) {
    SaveAndQuit(42);
    std::ofstream(File()) << "garbage";
    std::ofstream(File("save.backup.db")) << "garbage";
    Relaunch();
    EXPECT_FALSE(Storage().HasKey("money"));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("a new game begins")));
}

TEST_F(PreferenceStoreTest, AMissingSaveIsReplacedByItsBackup) {
    const std::vector<std::pair<const char*, std::function<void()>>> losses{
        {"deleted", [&] { fs::remove(File()); }},
        // A repair killed between moving the damaged file aside and putting the mended one in its place.
        {"repair cut short",
         [&] {
             fs::rename(File(), File("save.damaged-1.db"));
             fs::copy_file(File("save.backup.db"), File("save.draft"));
         }},
    };
    int money = 40;
    for (const auto& [name, lose] : losses) {
        SaveAndQuit(++money);
        lose();
        Relaunch();
        EXPECT_EQ(Storage().GetInt("money"), money) << name;
        EXPECT_THAT(lines, ElementsAre(HasSubstr("is missing, and the last backup takes its place"))) << name;
        runtime->Quit();
        Relaunch();
        EXPECT_EQ(Storage().GetInt("money"), money) << name;
        EXPECT_EQ(SaveDatabase::Read(File("save.backup.db")).at("money"), Preference(money)) << name;
    }
}

TEST_F(PreferenceStoreTest, ATableOfAnotherShapeIsMendedWithWhatItHolds) {
    // The number is the money expected after opening. Of two rows for one key the later wins, so 5
    // and 7 give 7.
    const std::pair<const char*, int> cases[] = {
        {"CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('money', 5), ('money', 7)", 7},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, note); INSERT INTO prefs VALUES('money', 7, '')",
         7},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER); INSERT INTO prefs VALUES('money', 7)", 7},
        // With nothing to take over, the backup serves.
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY); INSERT INTO prefs VALUES('money')", 1},
        {"CREATE TABLE other(key TEXT PRIMARY KEY, value); INSERT INTO other VALUES('money', 7)", 1},
    };
    int number = 0;
    for (const auto& [sql, money] : cases) {
        Relaunch();
        SaveAndQuit(1);
        fs::remove(File());
        Execute(File(), sql);
        const std::string original = Bytes(File());
        const std::string aside = fmt::format("save.damaged-{}.db", ++number);
        Relaunch();
        EXPECT_EQ(Storage().GetInt("money"), money) << sql;
        EXPECT_THAT(lines, ElementsAre(HasSubstr(aside))) << sql;
        EXPECT_EQ(Bytes(File(aside.c_str())), original) << sql;

        SaveInAFrame(money + 1);
        Relaunch();
        EXPECT_EQ(Storage().GetInt("money"), money + 1) << sql;
        EXPECT_THAT(lines, ElementsAre()) << sql;
    }
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndSavingResumes) {
    Relaunch();
    SaveInAFrame(1);
    {
        const FullDisk full;
        Storage().SetInt("bought", 1);
        for (int money = 2; money <= 5; ++money)
            SaveInAFrame(money);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot write the save")));
    EXPECT_EQ(SaveDatabase::Read(File()), (Preferences{{"money", 1}}));

    SaveInAFrame(6);
    // What was set while the disk was full is kept and goes out with the next commit that
    // succeeds.
    EXPECT_EQ(SaveDatabase::Read(File()), (Preferences{{"bought", 1}, {"money", 6}}));
}

TEST_F(PreferenceStoreTest, AReadOnlyDirectoryIsPlayedFromAndSavingResumes) {
    SaveAndQuit(1);
    {
        const ReadOnlyDirectory readOnly(launch.dataDirectory);
        Relaunch();
        EXPECT_EQ(Storage().GetInt("money"), 1);
        SaveInAFrame(2);
        SaveInAFrame(3);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot write the save")));
    }
    // No new value is set; the 3 that could not be written is still pending.
    Storage().Save();
    Frame();
    Relaunch();
    EXPECT_EQ(Storage().GetInt("money"), 3);
}

TEST_F(PreferenceStoreTest, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    Storage();
    EXPECT_THROW(PreferenceStore second(launch.dataDirectory), DirectoryInUseError);
    runtime.reset();
    EXPECT_NO_THROW(Relaunch());
}

TEST_F(PreferenceStoreTest, TheLogStaysSmallOverManyCommits) {
    for (int money = 1; money <= 3000; ++money) {
        Storage().SetInt("money", money);
        ASSERT_TRUE(Storage().Commit());
    }
    EXPECT_LT(fs::file_size(SaveDatabase::LogOf(File())), 4'000'000u);
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentLeavesAWholeFrameOrNoneOfIt) {
    // Long values, so that a frame's writes are spread over many pages of the file.
    constexpr int Keys = 20;
    const auto valueOf = [](int frame) { return fmt::format("{:>600}", frame); };
    RandomSequence moments(7);
    int lastFrame = 0;
    // Runs 40 rounds, and up to 400 while no frame has been committed yet, as may happen on a slow
    // machine.
    for (int round = 0; round < 40 || (lastFrame == 0 && round < 400); ++round) {
        // The parent must let go of the save before the fork, or the child would be refused the
        // directory.
        runtime.reset();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Restart();
            // Has no end but the kill, so the child does not return into the test run.
            for (int frame = lastFrame + 1;; ++frame) {
                Storage().SetInt("frame", frame);
                // Save comes before the other writes, so a commit made right here would pair a new
                // frame number with old values.
                Storage().Save();
                for (int key = 0; key < Keys; ++key)
                    Storage().SetString(std::to_string(key), valueOf(frame));
                Frame();
            }
        }
        // Every fourth round waits up to 150 ms and the others up to 20 ms, so that kills fall
        // both early and late in the writer's life.
        std::this_thread::sleep_for(
            std::chrono::microseconds(moments.Between(0, round % 4 ? 20'000 : 150'000)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Relaunch();
        ASSERT_THAT(lines, ElementsAre()) << "round " << round;
        ASSERT_GE(Storage().GetInt("frame"), lastFrame);
        lastFrame = Storage().GetInt("frame");
        // Before the first commit the keys are absent, and the fallback valueOf(0) equals
        // valueOf(lastFrame).
        for (int key = 0; key < Keys; ++key)
            ASSERT_EQ(Storage().GetString(std::to_string(key), valueOf(0)), valueOf(lastFrame));
    }
    EXPECT_GT(lastFrame, 0);
}

} // namespace
