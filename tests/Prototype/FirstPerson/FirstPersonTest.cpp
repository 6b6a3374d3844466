/*
 * Drives the first-person player through faked mouse, key and touch input and checks the view, the
 * walk, the jump and what the hand holds. The fixture builds a floor and a player and runs one
 * frame; after that a test feeds input or places cable ends, lets frames pass and reads the state
 * back. Input only takes effect in a frame, so the order of feeding and running frames matters.
 */
#include "Content/Templates/PrototypePieces.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Prototype/FirstPerson/PlayerController.h"
#include "Prototype/FirstPerson/PlayerCursor.h"
#include "Support/EngineTest.h"

using namespace Prototype::FirstPerson;
using namespace Content::Templates;

namespace {

class FirstPersonTest : public EngineTest {
protected:
    FirstPersonTest() {
        Spawn({0, -1, 0}).Add<Collider>().SetBox({200, 2, 200});
        Scenes::Build([&] { player = AddFirstPersonPlayer(Scenes::Root(), {}); });
        hand = player->Get<PlayerInteractions>();
        Frame();
    }

    void MoveMouse(Vec2 pixels) {
        InputFeed::MoveMouse(pixels);
        Frame();
    }

    /// A cable end that stays where it is put.
    static SceneObject& EndAt(Vec3 position) {
        SceneObject& end = *AddHose(Scenes::Root(), position, 0, 1, CableColor::Red).end;
        // A kinematic body ignores gravity and contacts, so the end does not drop away before the
        // hand or the camera ray finds it.
        end.Get<RigidBody>().isKinematic = true;
        return end.SetPosition(position);
    }

    Ref<SceneObject> player;
    Ref<PlayerInteractions> hand;
};

} // namespace

TEST_F(FirstPersonTest, AJerkTurnsTheViewOnlyAfterSixSecondsAndPitchStopsAtTheLimits) {
    // Early on, a move of 71 pixels is dropped whole, not cut down, while 70 pixels turn the view
    // by 14 degrees, which is 0.2 degrees a pixel.
    MoveMouse({71, 0});
    EXPECT_EQ(player->Euler().y, 0);
    MoveMouse({70, 0});
    EXPECT_NEAR(player->Euler().y, 14, 0.01);

    Wait(6);
    for (const float up : {1, -1}) {
        // At 0.2 degrees a pixel this asks for 600 degrees, so the view can only end straight up
        // or down if pitch is clamped.
        MoveMouse({0, up * 3000});
        EXPECT_THAT(hand->playerCamera->Forward(), IsAt(0, up, 0));
    }
}

TEST_F(FirstPersonTest, SprintingIsFasterAndJumpsHigher) {
    InputFeed::SetKey(Key::W, true);
    InputFeed::SetKey(Key::D, true);
    for (const auto& [sprints, speed, height] : {std::tuple(true, 9, 1.4), std::tuple(false, 5, 1.2)}) {
        InputFeed::SetKey(Key::LeftShift, sprints);
        Wait(1);
        const Vec3 from = player->Position();
        // Press and release come with no frame between them, so the jump must not depend on the
        // key still being down when the frame runs.
        InputFeed::SetKey(Key::Space, true);
        InputFeed::SetKey(Key::Space, false);
        float top = 0;
        for (int i = 0; i < 60; ++i) {
            Frame();
            top = std::max(top, player->Position().y);
        }
        // W and D are both held. If the two directions were simply added, 9 would become about
        // 12.7.
        EXPECT_NEAR(Distance(from, player->Position()), speed, 0.02);
        EXPECT_NEAR(top, height, 0.07);
        EXPECT_NEAR(player->Position().y, 0, 0.01);
    }
}

TEST_F(FirstPersonTest, OnlyEndsOnTheInteractionLayerAreTakenAndANewOneTakesThePlaceOfTheOld) {
    EndAt({}).SetLayer(Layers::IgnoreRaycast);
    AddSocket(Scenes::Root(), {0, 1, 1.3f}, 0, CableColor::Red);
    Wait(0.1);
    EXPECT_FALSE(hand->HeldObject());
    EXPECT_TRUE(log.Has("Коннектим машину"));
    EXPECT_FALSE(log.Has("в руках есть объект"));

    const Liftable& first = EndAt({}).Get<Liftable>();
    Wait(0.1);
    const Liftable& second = EndAt({}).Get<Liftable>();
    Wait(0.1);
    // Taking the second end does not put the first one down: it still reports being lifted, though
    // the hand now holds the other.
    EXPECT_TRUE(hand->HeldObject() == &second && first.IsLift());

    PlayerController::OnPlayerEnterPortal().Raise();
    EXPECT_FALSE(hand->HeldObject() || second.IsLift());
}

TEST_F(FirstPersonTest, AimingSelectsShowsTheCursorAndLetsAClickLift) {
    const Liftable& end = EndAt(hand->playerCamera->ToWorld({0, 0, 4})).Get<Liftable>();
    const SceneObject& cursor = *player->Get<PlayerCursor>().cursorCanvas;
    Wait(0.1);
    EXPECT_FALSE(end.IsSelected() || cursor.IsActive());

    // Called directly, because 0.1 s of ordinary frames has just been shown to select nothing.
    hand->UpdateSelectedObject();
    EXPECT_TRUE(end.IsSelected() && cursor.IsActive());
    InputFeed::TouchDown(InputFeed::MouseId, {10, 10});
    Frame();
    hand->UpdateInput();
    EXPECT_TRUE(end.IsLift());

    hand->UpdateSelectedObject();
    Wait(0.25);
    EXPECT_FALSE(end.IsSelected() || cursor.IsActive());
}
