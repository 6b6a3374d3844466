/*
 * Checks how ProgressManager reads and writes doubles as text, and when its controller writes
 * progress to disk. The second test reads the save file itself, since a value in memory says
 * nothing about a save.
 */
#include "TarvexSdk/Progress/ProgressManager.h"

#include "Engine/Storage/SaveDatabase.h"
#include "Support/EngineTest.h"
#include "TarvexSdk/Progress/ProgressManagerController.h"
#include "TarvexSdk/TarvexSdkManager.h"

using namespace TarvexSdk::Progress;

namespace {

using ProgressManagerTest = EngineTest;

TEST_F(ProgressManagerTest, ADoubleIsTextAndAnythingElseIsTheDefault) {
    // Outer blanks, a plus sign and thousands separators are accepted. Trailing letters, NaN and a
    // number too large for a double give the default, 7.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {" +1,234.5\n", 1234.5}, {"-1E+2", -100}, {"", 7}, {"12x", 7}, {"NaN", 7},
        {"1e999", 7}};
    for (const auto& [text, number] : cases) {
        ProgressManager::SetString("key", text);
        EXPECT_EQ(ProgressManager::GetDouble("key", 7), number) << text;
    }
    // An int is stored as a number and not as text, so reading it as a double gives the default
    // and not 3.
    ProgressManager::SetInt("key", 3);
    EXPECT_EQ(ProgressManager::GetDouble("key", 7), 7);
    // The sum is 0.30000000000000004, so the text must keep all 17 digits to read back equal.
    ProgressManager::SetDouble("key", 0.1 + 0.2);
    EXPECT_EQ(ProgressManager::GetDouble("key"), 0.1 + 0.2);
}

TEST_F(ProgressManagerTest, TheControllerSavesEveryThreeSecondsOnceTheSdkIsUp) {
    UseDiskSave();
    const auto isOnDisk = [&] {
        return SaveDatabase::Read(launch.dataDirectory / "save.db").contains("key");
    };
    Spawn<ProgressManagerController>();
    ProgressManager::SetInt("key", 1);
    // These 5 s don't count, because the three seconds start with the initialisation: nothing is
    // saved at 2.9 s, and the key is on disk by 3.1 s.
    Wait(5);
    TarvexSdk::TarvexSdkManager::CompleteInitialization();
    Wait(2.9);
    EXPECT_FALSE(isOnDisk());
    Wait(0.2);
    EXPECT_TRUE(isOnDisk());
}

} // namespace
