/*
 * Plays the fuel tutorial as a player would: holding a key to walk, then standing at the current
 * goal until its step is done. Enough walking ends the movement train and brings the gas train to
 * step 1. From there the tests call FollowGoal once per step and in order, because it compares the
 * text of whichever goal is current. Visit and FollowGoal share a resting spot, so a step begins
 * with a fresh approach even when its goal lies where the player last stood.
 */
#include "Content/Templates/Tutorials.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputFeed.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Train/GasTrainController.h"
#include "Root/Train/MovingTrainController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/ForecourtTest.h"

using namespace Root::Train;
using namespace Content::Templates;
using enum Root::GasProduction::CarFuelType;

namespace {

class GasTrainTest : public ForecourtTest {
protected:
    void SetUp() override {
        UseDiskSave();
        Open();
    }

    void Furnish(SceneObject& root) override {
        ForecourtTest::Furnish(root);
        AddMovementTutorial(root, *player, Spawn().SetActive(false));
        AddFuelTutorial(root, AddPump(root, "pump-1", 1, {0, 0, 10}, {Blue, Red}, Country),
                        AddTank(root, {-4, 0, 21}, {2, 0, 21}, Country));
    }

    static GasTrainController& Train() { return GasTrainController::Instance(); }

    // The second of rest comes after the key is up and adds no walking time: Walk(0.2) and then
    // Walk(0.12) make 0.32 s of held key with a pause between them.
    void Walk(double seconds) {
        InputFeed::SetKey(*KeyNamed("D"), true);
        Wait(seconds);
        InputFeed::SetKey(*KeyNamed("D"), false);
        Wait(1);
    }

    void Visit(Vec3 place) {
        StandAt({-5, 0, 13});
        Wait(1);
        StandAt(place);
    }

    /// Goes where the goal is, once there is one and any car has stopped, until the step is done; then steps
    /// back, since a player who stays is served by whatever comes within reach next.
    void FollowGoal(const std::string& text) {
        const auto& goals = Root::UI::SceneUI::TargetDirectionUIController::Instance();
        const int step = Train().CurrentStep();
        Wait(5);
        // A failed ASSERT leaves only this helper, not the test that called it, so later goals
        // still run and may fail as a consequence. It does keep the lines below from using a
        // target that is not there.
        ASSERT_TRUE(goals.IsBusy()) << "step " << step;
        EXPECT_EQ(goals.ChosenTarget()->Text, text);
        EXPECT_EQ(Train().GetActiveArrowsCount(), 1);
        Visit(goals.ChosenTarget()->Target->Position() - Vec3(0, 0, step > 4 ? 0.4f : 0));
        ASSERT_TRUE(Eventually([&] { return Train().CurrentStep() > step || Train().IsTrainPassed(); }, 8))
            << step;
        StandAt({-5, 0, 13});
    }
};

} // namespace

TEST_F(GasTrainTest, AThirdOfASecondOfWalkingInAnyPiecesOpensIt) {
    const auto& moving = MovingTrainController::Instance();
    Walk(0.2);
    EXPECT_TRUE(moving.movingTrainPopUp->IsActive());
    EXPECT_FALSE(Train().IsTrainInProgress());
    Walk(0.12);
    EXPECT_TRUE(moving.IsTrainPassed());
    EXPECT_FALSE(moving.movingTrainPopUp->IsActive());
    EXPECT_EQ(Train().CurrentStep(), 1);
}

TEST_F(GasTrainTest, ItsGoalsLeadThroughToTheEndAcrossARestart) {
    Walk(1);
    FollowGoal("Build a fuel pump");
    FollowGoal("Build the fuel tank");
    FollowGoal("Take the tanker's nozzle to the tank");
    Visit(Train().gasTankHelper->gasTankerCarPoint->Position());
    EXPECT_TRUE(player->IsAnyInHands()) << "the tanker's holder is blocked again";

    Restart();
    Open();
    Frame(3);
    // Three goals took the step from 1 to at least 4, yet the game resumes at 3. The nozzle in
    // hand does not outlast the restart, so its goal is followed twice more.
    EXPECT_EQ(Train().CurrentStep(), 3);
    EXPECT_EQ(Metrics("StartTrain_train-gas").size(), 1u);
    FollowGoal("Take the tanker's nozzle to the tank");
    FollowGoal("Take the tanker's nozzle to the tank");
    EXPECT_THAT(Metrics("ReachedTrainStep_train-gas"), testing::ElementsAre("5"));

    // The nozzle of the other colour is tried first and must leave the hands empty. Four goals
    // then serve one car, so the loop covers two cars, eight goals in all.
    for (const auto wrong : {Red, Blue}) {
        Visit(Train().firstGasPump->HolderOf(wrong)->Position() - Vec3(0, 0, 0.9f));
        EXPECT_FALSE(player->IsAnyInHands());
        for (const char* goal :
             {"Take the nozzle and put it in the car", "Take the nozzle and put it in the car",
              "Filled up! Bring the nozzle back to the pump", "Filled up! Bring the nozzle back to the pump"})
            FollowGoal(goal);
    }
    EXPECT_EQ(Structure("train-gas").CurrentLevel, 1);
    EXPECT_FALSE(Train().IsTrainInProgress());
    EXPECT_FALSE(Train().globalNozzleHolder->IsBlocked());
    StandAt(Train().firstGasPump->moneyProducer->Position());
    Wait(2);
    EXPECT_NEAR(Money(), 60, 0.2);
}

TEST_F(GasTrainTest, ItsCarComesAsSoonAsThePumpIsFree) {
    Walk(1);
    FollowGoal("Build a fuel pump");
    // Booked only now, because the first goal is what builds the pump. Until the booking is
    // completed the pump counts as taken, so the steps after the tank show no arrow.
    const auto booking = pumps->TryGetFuelTask();
    for (const char* goal : {"Build the fuel tank", "Take the tanker's nozzle to the tank",
                             "Take the tanker's nozzle to the tank"})
        FollowGoal(goal);
    Wait(1);
    EXPECT_EQ(Train().GetActiveArrowsCount(), 0);
    booking->Complete();
    FollowGoal("Take the nozzle and put it in the car");
    FollowGoal("Take the nozzle and put it in the car");
}
