/*
 * Boots through the loader scene, which waits for the SDK, settles on a map and then loads that
 * map's scene. Both tests read the active scene and the recorded map changes to see which map was
 * chosen and when it was loaded.
 */
#include "Root/Progress/MapInitController.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Support/ProgressionTest.h"
#include "TarvexSdk/TarvexSdkManager.h"

using namespace Root::Progress;
using testing::ElementsAre;

namespace {

class MapInitControllerTest : public ProgressionTest {
protected:
    void Boot() {
        Scenes::Register("LoaderScene", [](SceneObject& root) { root.Add<MapInitController>(); });
        for (const char* name : {"Design", "SecondScene"})
            Scenes::Register(name, [](SceneObject&) {});
        // All three scenes are registered by now, since the loader may move on to either map.
        Scenes::Load("LoaderScene");
        Wait(1);
        // A full second has passed, and the loader still waits because the SDK has not reported
        // completion.
        ASSERT_EQ(Scenes::ActiveName(), "LoaderScene");
        TarvexSdk::TarvexSdkManager::CompleteInitialization();
        Frame(2);
    }
};

TEST_F(MapInitControllerTest, TheFirstVisitLoadsTheMapAtOnceAndALaterOneAfterTwoSeconds) {
    // No such map exists, so the start falls back to the first one.
    ProgressManager::SetString("x_current_map", "atlantis");
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Design");
    EXPECT_EQ(ProgressManager::GetInt("x_map_inception_visited"), 1);
    EXPECT_FALSE(MapsManager::FindMap(SecondMapId)->IsUnlocked);

    MapsManager::ChangeMap(*MapsManager::FindMap(SecondMapId), true);
    // 1.9 and then 2.1 seconds bracket the loader's pause of two seconds.
    Wait(1.9);
    EXPECT_EQ(Scenes::ActiveName(), "LoaderScene");
    Wait(0.2);
    EXPECT_EQ(Scenes::ActiveName(), "SecondScene");
    EXPECT_THAT(Metrics("ChangeMap"), ElementsAre(FirstMapId, SecondMapId, SecondMapId));
}

TEST_F(MapInitControllerTest, StartsOnTheMapOfABoughtSaveAndSpaceGoesOnToTheNext) {
    UseDiskSave();
    // The running game is shut down before its save is replaced, so that it cannot write over the
    // prepared one.
    runtime.reset();
    Drive::WriteBoughtSave(launch.dataDirectory, SecondMapId, 3, 500);
    Restart();
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "SecondScene");
    EXPECT_EQ(Structure("gas-worker-1").CurrentMaxLevel, 1);
    EXPECT_EQ(Money(), 500);

    MapsManager::ChangeMap(Map(), true);
    Frame(2);
    // Pressed during the two-second pause. After the second map the choice wraps round to the
    // first.
    InputFeed::SetKey(Key::Space, true);
    Wait(0.5);
    EXPECT_EQ(Map().Id(), FirstMapId);
    Wait(3);
    // A change followed by its load adds two entries, as for the first map here. The second map
    // has one from the start and one from the change, so its load was dropped when Space was
    // pressed.
    EXPECT_THAT(Metrics("ChangeMap"), ElementsAre(SecondMapId, SecondMapId, FirstMapId, FirstMapId));
}

} // namespace
