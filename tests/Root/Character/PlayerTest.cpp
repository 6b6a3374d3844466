/*
 * Moves the player by key presses, by a car that rams them and by the kart boost, then checks
 * position, facing, achievement counts and engine sounds. A key set through InputFeed stays down
 * over the following frames until it is set to false, so the tests release it themselves.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Navigation/WalkAgent.h"
#include "Root/Character/PlayerKartingController.h"
#include "Root/Character/PlayerKnockingDownController.h"
#include "Root/Npc/Common/EntityController.h"
#include "Root/Npc/Common/States/EntityIdleState.h"
#include "Root/UnitsUpgrades/EntitiesTempBoostManager.h"
#include "Support/StationTest.h"

using PlayerTest = StationTest;

namespace {

/// Drives along +Z with a bumper before it.
class Ram : public Root::Npc::Common::EntityController {
    const Root::Npc::Common::StateList& States() override { return _states; }
    Root::Npc::Common::States::EntityState& IdleState() override { return _idle; }
    // The car starts at z = -2 and the target lies far beyond the origin, so it drives through the
    // place where the player stands.
    void OnStart() override { MoveToTarget({0, 0, 50}); }

    Root::Npc::Common::StateList _states;
    Root::Npc::Common::States::EntityIdleState _idle;
};

void SpawnRam(float speed) {
    Scenes::Build([&] {
        SceneObject& car = Scenes::Root().AddChild("Ram", {0, 0, -2});
        car.Add<Ram>();
        car.Add<WalkAgent>().maxSpeed = speed;
        // The trigger hangs one unit ahead of the car, so it starts at z = -1 and meets the player
        // before the body does.
        Content::Templates::AddTrigger(car.AddChild("Bumper", {0, 0, 1}).SetTag(Root::Tags::KnockingBumper),
                                       {1, 0.5f});
    });
}

} // namespace

TEST_F(PlayerTest, WalksAndTurnsWhereTheStickPoints) {
    InputFeed::SetKey(*KeyNamed("D"), true);
    Frame();
    EXPECT_GT(player->Position().x, 0) << "in the very first frame";
    EXPECT_FALSE(player->PlayerNotMoving());
    // With the frame above this makes 60 frames for 3 units, about 0.05 a frame.
    Frame(59);
    EXPECT_NEAR(player->Position().x, 3, 0.01);
    EXPECT_THAT(player->GetObject().Forward(), IsAt(1, 0, 0));

    // The key has to be up before the reset: one more frame of walking would exceed the tolerance
    // of 0.01.
    InputFeed::SetKey(*KeyNamed("D"), false);
    Frame();
    EXPECT_TRUE(player->PlayerNotMoving());
    player->ResetPosition();
    Frame();
    EXPECT_NEAR(player->Position().x, 0, 0.01);
}

TEST_F(PlayerTest, ACreepingCarDoesNotKnockThemOver) {
    SpawnRam(0.19f);
    // At 0.19 the bumper covers up to 1.14 units in this time, from z = -1 to about 0.14, so it
    // does reach the player and only its low speed spares them.
    Wait(6);
    EXPECT_EQ(AchievementCount("knocking-40"), 0);
}

TEST_F(PlayerTest, AMovingCarKnocksThemOverForASecond) {
    SpawnRam(2);
    const auto& knock = player->Get<Root::Character::PlayerKnockingDownController>();
    ASSERT_TRUE(Eventually([&] { return knock.IsDisabled(); }, 2));
    // Still inside the second on the ground, when the player is being pushed along the car's +Z
    // course.
    Wait(0.9);
    EXPECT_FALSE(player->PlayerNotMoving());
    EXPECT_GT(player->Position().z, 0.5);
    EXPECT_EQ(AchievementCount("knocking-40"), 1);

    // With the car gone nothing can hit the player again while they get up. By the end of the wait
    // about 1.5 seconds have passed since the knock.
    Scenes::FindFirst<Ram>()->GetObject().Destroy();
    Wait(0.6);
    EXPECT_TRUE(player->PlayerNotMoving());
    EXPECT_THAT(player->GetObject().Up(), IsAt(0, 1, 0));
    EXPECT_NEAR(player->Position().y, 0, 0.05);
}

TEST_F(PlayerTest, AKartIsHeardIdlingOrRunningAndNeverBoth) {
    using namespace Root::UnitsUpgrades;
    EntitiesTempBoostManager::AddBoost(TempBoostType::Speed, 1, 10, TempBoostBonus::Karting);
    const auto& kart = *Scenes::FindFirst<Root::Character::PlayerKartingController>();
    // Going back to false at the end also covers the switch from running to idling.
    for (const bool isDriving : {false, true, false}) {
        InputFeed::SetKey(*KeyNamed("D"), isDriving);
        Frame(2);
        // A source that plays while muted counts as silent, so the sounds may be switched either
        // way.
        EXPECT_EQ(kart.idleSound->IsPlaying() && !kart.idleSound->mute, !isDriving);
        EXPECT_EQ(kart.runSound->IsPlaying() && !kart.runSound->mute, isDriving);
    }
}
