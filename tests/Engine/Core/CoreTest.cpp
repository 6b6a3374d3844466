/*
 * Exercises the engine's basic services through their public calls: resource files, the log, time
 * parsing, random numbers and work handed to the main thread. Settings in the launch options take
 * effect when the engine restarts, so tests change them first and then call Restart. Files are
 * written to temporary directories that live as long as the test.
 */
#include "Engine/Core/LogFile.h"
#include "Engine/Core/MainThread.h"
#include "Support/EngineTest.h"

#include <fstream>
#include <thread>

namespace {

using CoreTest = EngineTest;

TEST_F(CoreTest, APathThatLeavesTheResourceRootIsRefused) {
    const TempDirectory outside;
    launch.resourceRoot = outside.Path() / "assets";
    std::filesystem::create_directories(launch.resourceRoot / "texts");
    std::ofstream(launch.resourceRoot / "texts/a.txt") << "inside";
    std::ofstream(outside.Path() / "secret.txt") << "outside";
    Restart();

    // Climbing up is fine as long as the resolved path ends inside the root. The refused paths
    // below include a directory and the empty path, which name no file.
    EXPECT_EQ(Resources::Read("texts/../texts/a.txt"), "inside");
    EXPECT_THAT(Resources::List("texts"), testing::ElementsAre("texts/a.txt"));
    for (const std::string path : {"../secret.txt", "texts/../../secret.txt", "texts", "missing.txt", ""})
        EXPECT_EQ(Resources::Read(path), std::nullopt) << path;
    EXPECT_EQ(Resources::Read((outside.Path() / "secret.txt").string()), std::nullopt);
}

// The 500 lines come to at least 4390 bytes, so the file has to be rolled over several times, and
// the last message alone is five times the limit.
TEST_F(CoreTest, TheLogFileStaysWithinItsLimit) {
    const TempDirectory directory;
    const auto path = directory.Path() / "game.log";
    const LogFile file(path, 1000);
    for (int line = 0; line < 500; ++line)
        Log::Info(fmt::format("line {}", line));
    Log::Info(std::string(5000, 'x'));
    EXPECT_LE(file_size(path), 1000u);
    // The long message may have pushed the last short line into the old file, so both are
    // searched.
    EXPECT_THAT(*ReadFile(path.string() + ".old") + *ReadFile(path), testing::HasSubstr("line 499\n"));
}

TEST_F(CoreTest, TimesAreReadInEveryZoneAndNonsenseIsRefused) {
    // Taking off the one hour offset crosses midnight back into February. The fraction is kept to
    // the microsecond, so the seventh digit comes out as 0.
    EXPECT_EQ(FormatUtc(*ParseUtc("2027-03-01T00:30:05.1234567+01:00")), "2027-02-28T23:30:05.1234560");
    // In turn: nothing at all, a day that February lacks, a date without a time, an hour past 23
    // and text left over after the zone.
    for (const char* text :
         {"", "2027-02-30T12:00:00Z", "2027-01-15", "2027-01-15T24:00:00", "2027-01-15T12:00:00Zx"})
        EXPECT_EQ(ParseUtc(text), std::nullopt) << text;
}

TEST_F(CoreTest, OneSeedGivesOneRunOfChance) {
    // The seed is read at a restart, so each draw begins a fresh run of chance.
    const auto draw = [&](std::uint64_t seed) {
        launch.seed = seed;
        Restart();
        return std::tuple{Random::Value(), Random::Between(-1000, 1000), Random::NewGuid()};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_THAT(Random::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(CoreTest, WorkFromAnotherThreadRunsInTheNextFrameOfTheSameEngine) {
    int runs = 0;
    // The handle is fetched here, on the main thread, and copied into the lambda, so it stays
    // bound to the first engine. After the restart the same handle must drop its work instead of
    // running it in the new engine, which keeps the count at 1.
    const auto post = [&, main = MainThread::Get()] { main.Post([&] { ++runs; }); };
    std::thread(post).join();
    EXPECT_EQ(runs, 0);
    Frame();
    Restart();
    post();
    Frame();
    EXPECT_EQ(runs, 1);
}

} // namespace
