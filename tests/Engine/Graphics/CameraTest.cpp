/*
 * Compares camera projections, the choice of camera and the placing of a followed camera with
 * positions worked out by hand. The screen is 540 by 1080 pixels, with x and y counted from the
 * bottom left and z holding the distance in front of the camera.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Graphics/CameraBrain.h"
#include "Engine/Graphics/ThirdPersonFollow.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeftAndTellWhatIsBehind) {
    Camera& camera = Spawn({0, 0, -10}).Add<Camera>();
    // The angle is vertical: at distance 10 half the height is 10 units or 540 pixels, which makes
    // 54 pixels a unit. A point behind the camera comes out mirrored, 270 - 54 = 216, with a
    // negative depth, and one level with the camera gives zeros instead of a division by zero.
    camera.lens.fieldOfView = 90;
    EXPECT_THAT(camera.WorldToScreen({0, 0, 0}), IsAt(270, 540, 10));
    EXPECT_THAT(camera.WorldToScreen({-5, -10, 0}), IsAt(0, 0, 10));
    EXPECT_THAT(camera.WorldToScreen({1, 0, -20}), IsAt(216, 540, -10));
    EXPECT_THAT(camera.WorldToScreen({1, 0, -10}), IsAt(0, 0, 0));

    // Half the height is now 6 units whatever the distance, so a unit is 90 pixels and x = 3 lands
    // on the right edge.
    camera.lens = {.orthographic = true, .orthographicSize = 6};
    EXPECT_THAT(camera.WorldToScreen({3, 6, 50}), IsAt(540, 1080, 60));
    camera.GetObject().SetEuler({50, 30, 0});
    EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen({1, 2, 3})), IsAt(1, 2, 3));
}

TEST_F(CameraTest, AMenuCameraIsShownWhileTheMainOneIsOffButNeverBecomesMain) {
    EXPECT_FALSE(Camera::Main());
    Camera& menu = Spawn().Add<Camera>();
    menu.isMain = false;
    Camera& game = Spawn().Add<Camera>();
    EXPECT_EQ(Camera::Shown().Get(), &game);

    // Switching the main camera off changes what is shown, but it remains the main one.
    game.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Shown().Get(), &menu);
    EXPECT_EQ(Camera::Main().Get(), &game);
}

TEST_F(CameraTest, TheBrainPutsTheCameraBehindWhatIsFollowedOnlyWhenTold) {
    CameraBrain& brain = Spawn().Add<CameraBrain>();
    VirtualCamera& rig = Spawn().Add<VirtualCamera>();
    rig.GetObject().Add<ThirdPersonFollow>().cameraDistance = 10;
    rig.follow = rig.lookAt = Spawn({1, 1, 1}).SetEuler({30, 90, 0});
    // An ordinary frame must leave the camera where it was; the brain moves it in ManualUpdate.
    Frame();
    EXPECT_THAT(brain.Position(), IsAt(0, 0, 0));

    brain.ManualUpdate();
    // Turned by 90 and tilted down by 30, the target faces (0.866, -0.5, 0). Ten units back from
    // (1, 1, 1) is (1 - 8.66, 1 + 5, 1).
    EXPECT_THAT(brain.Position(), IsAt(1 - 8.6603f, 6, 1));
    EXPECT_THAT(brain.GetObject().Forward(), IsAt(0.866f, -0.5f, 0));
}

} // namespace
