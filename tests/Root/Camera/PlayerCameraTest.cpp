/*
 * Follows one camera through its start beside the player, its trailing and a scheduled look. The
 * position is read in the update event, so the checks see what listeners are given, not what the
 * transform holds at some other time.
 */
#include "Root/Camera/PlayerCamera.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraBrain.h"
#include "Engine/Graphics/VirtualCamera.h"
#include "Engine/Input/Stick.h"
#include "Root/Camera/CameraUpdateController.h"
#include "Root/Character/InputManager.h"
#include "Root/Character/Player.h"
#include "Support/ProgressionTest.h"

using namespace Root::Camera;
using namespace Root::Character;

namespace {

using PlayerCameraTest = ProgressionTest;

TEST_F(PlayerCameraTest, StartsInPlaceTrailsThePlayerAndShowsWhatIsScheduled) {
    Ref<SceneObject> player, eye;
    // Builds all parts as one scene, so the references between them are set before the first
    // frame.
    Scenes::Build([&] {
        eye = Spawn();
        eye->Add<Camera>();
        auto& brain = eye->Add<CameraBrain>();
        eye->Add<CameraUpdateController>().cameraBrain = brain;

        player = Spawn({5, 0, 0});
        player->Add<InputManager>().movementStick = Spawn().Add<Stick>();
        player->Add<EntityCarryController>();
        player->Add<Player>().playerId = "second-map-player";

        SceneObject& rig = Spawn();
        rig.Add<VirtualCamera>();
        rig.Add<PlayerCamera>().initialAngle = 0;
    });
    Vec3 announced{0};
    CameraManager::CameraUpdatePositionEvent().AddDetached([&] { announced = eye->Position(); });
    Frame();
    // The camera starts at its offset of (0, 1, -15) from the player at x = 5, without gliding
    // there.
    EXPECT_THAT(announced, IsAt(5, 1, -15));

    // A sixth of the way in a frame, and a rise of 0.1 is inside the dead zone.
    player->SetPosition({11, 0.1f, 0}).SetEuler({0, 90, 0});
    Frame();
    EXPECT_THAT(announced, IsAt(6, 1, -15));

    // Height stops 0.15 short of its goal. The look asks for 2 and the camera rises to 1.85; back
    // at the player it asks for 1.1 and the camera sinks to 1.25.
    CameraScheduler::ScheduleView(Spawn({0, 1, 20}), 2s);
    Wait(2);
    EXPECT_THAT(announced, IsAt(0, 1.85f, 5));
    Wait(2);
    EXPECT_THAT(announced, IsAt(11, 1.25f, -15));
}

} // namespace
