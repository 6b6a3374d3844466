/*
 * Follows fuel from the tanker into the tank, and from there through a pump's nozzle into a car.
 * Nozzles are carried by the player, who walks into trigger zones, or by a worker for whom the
 * tests call TakeOrReleaseGasNozzle directly. Holders, car and tank share the stock behind Gas(),
 * which tests set to start, stall or resume the flow. A car has to be brought and stored in task
 * before Hole() or VisitHole() can be used.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Graphics/TubeRenderer.h"
#include "Engine/Rope/Rope.h"
#include "Engine/Rope/RopeSolver.h"
#include "Engine/Rope/RopeUpdater.h"
#include "Root/GasProduction/GasPumpDisplayController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/GasProduction/PumpCable.h"
#include "Root/GasProduction/RopeSettings/RopeSolverDisabler.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Train/TrainArrowController.h"
#include "Root/UI/SceneUI/FuelCounterUIController.h"
#include "Root/UI/SceneUI/TargetDirectionUIController.h"
#include "Support/ForecourtTest.h"

using namespace Root::GasProduction;
using namespace Content::Templates;
using enum CarFuelType;

namespace {

class FuelTest : public ForecourtTest {
protected:
    void Furnish(SceneObject& root) override {
        ForecourtTest::Furnish(root);
        BuyUpTo("pump-2");
        Root::Camera::CameraScheduler::ClearView();
        // The pump with the higher number is built first, so a test that expects the lowest number
        // cannot pass through build order alone.
        second = AddPump(root, "pump-2", 2, {20, 0, 10}, {Yellow}, Country).controller;
        pump = AddPump(root, "pump-1", 1, {0, 0, 10}, {Blue, Red}, Country).controller;
        const Tank built = AddTank(root, {-4, 0, 21}, {2, 0, 21}, Country);
        tank = built.helper;
        tanker = built.holder;
    }

    // Returns a reference, so a test can assign the stock directly, without going through the
    // tanker.
    static float& Gas() { return GasWarehouseManagerController::Instance().GasCount; }
    // Null when the player holds no nozzle.
    GasNozzleController* Held() const { return GasNozzleController::HeldBy(Hands()); }
    CarFuellerController& Hole() const { return *task->CarController->FuelController(); }

    /// Steps into the trigger from outside.
    void Visit(Vec3 place) {
        // The detour ends any earlier stay in the zone, so the next line counts as a new entry
        // even if the player was already there.
        StandAt({-5, 0, 13});
        StandAt(place);
    }
    void Visit(const GasPumpHolderController& holder) { Visit(holder.Position() - Vec3(0, 0, 0.9f)); }
    void VisitHole() { Visit(Hole().Position() + Vec3(0, 0, 0.5f)); }

    void BringBlueCar() {
        // Only pump-1 sells Blue, so the car stops at pump and its fuel comes from that pump's
        // Blue holder.
        task = cars->GenerateFuelTrainTask(Blue);
        ASSERT_TRUE(Eventually([&] { return task->IsReachedTarget; }));
        Wait(1);
    }

    Ref<GasPumpController> pump, second;
    Ref<GasTankHelperController> tank;
    Ref<GasPumpHolderController> tanker;
    GasPumpManagementController::TaskPtr task;
};

} // namespace

TEST_F(FuelTest, CarsGoToTheFreePumpWithTheLowestNumber) {
    const auto first = pumps->TryGetFuelTask();
    EXPECT_EQ(first->GasPumpController, pump);
    // pump-2 sells nothing but Yellow, so the fuel type tells which pump was given. With both
    // taken there is no task until one is completed.
    EXPECT_EQ(pumps->TryGetFuelTask()->FuelType, Yellow);
    EXPECT_FALSE(pumps->HaveFreePump());
    EXPECT_FALSE(pumps->TryGetFuelTask());
    first->Complete();
    EXPECT_EQ(pumps->TryGetFuelTask()->GasPumpController, pump);
}

TEST_F(FuelTest, ACarFillsWhileThereIsFuelAndPaysOnceItsNozzleIsOut) {
    BringBlueCar();
    // The car wants 3 units. It takes this 1, stalls, and later draws 2 more from the 10, which
    // leaves 8. The sale of 30 is therefore 10 a unit.
    Gas() = 1;
    Visit(*pump->HolderOf(Blue));
    VisitHole();
    Wait(0.5);
    EXPECT_TRUE(task->CarController->IsActiveFueling);
    // While fuel flows a bulge runs along the hose, so its widest radius is the bulge's and not
    // the hose's own.
    EXPECT_NEAR(std::ranges::max(Hole().Nozzle()->pumpCable->Get<Rope>().Radii()),
                Hole().Nozzle()->pumpCable->bulgeThickness, 0.01);
    Wait(3);
    EXPECT_NEAR(task->AlreadyFilledAmount, 1, 0.02);
    EXPECT_FALSE(task->CarController->IsActiveFueling);
    VisitHole();
    EXPECT_FALSE(Held()) << "the car is not full";

    Gas() = 10;
    // The player leaves before filling resumes. Otherwise a car that fills up would hand over its
    // nozzle and the task would be completed at once.
    StandAt({-5, 0, 13});
    Wait(5);
    EXPECT_NEAR(Gas(), 8, 0.04);
    EXPECT_FALSE(task->IsCompleted);
    VisitHole();
    EXPECT_TRUE(task->IsCompleted);
    EXPECT_EQ(pump->moneyProducer->Total(), 30);
    EXPECT_EQ(AchievementCount("fuel-10"), 1);
}

TEST_F(FuelTest, EachPumpsDisplayCountsWhatItsOwnCarIsGivenAndKeepsTheLastSale) {
    const auto displayOf = [](const GasPumpController& of) -> GasPumpDisplayController& {
        return *of.GetObject().FindInChildren<GasPumpDisplayController>();
    };
    GasPumpDisplayController& display = displayOf(*pump);
    // The figures are tens, units and tenths. A leading zero is hidden, yet its mesh must still be
    // the zero digit.
    const auto reads = [&](int tens, int units, int tenths) {
        const auto& figures = display.figures;
        return figures[0]->IsEnabled() == (tens > 0) &&
               figures[0]->mesh == display.digits[std::size_t(tens)] &&
               figures[1]->mesh == display.digits[std::size_t(units)] &&
               figures[2]->mesh == display.digits[std::size_t(tenths)];
    };
    BringBlueCar();
    // More than ten units are needed to bring the tens figure into use.
    task->FuelAmount = 12;
    Gas() = 10;
    Visit(*pump->HolderOf(Blue));
    VisitHole();
    bool signLit = false;
    // The sign is sampled in every frame and need be lit only once, so a moment when it is off
    // does not fail the test. In these 120 frames about 2.0 units flow, shown as 20 tenths.
    for (int frame = 0; frame < 120; ++frame, Frame())
        signLit |= display.flowSign->IsActive();
    EXPECT_TRUE(signLit && display.IsFlowing());
    EXPECT_NEAR(display.ShownTenths(), 20, 1);
    EXPECT_EQ(displayOf(*second).ShownTenths(), 0);
    EXPECT_FALSE(displayOf(*second).IsFlowing() || displayOf(*second).flowSign->IsActive());

    Gas() = 0;
    Frame(2);
    const int stopped = display.ShownTenths();
    Wait(1);
    EXPECT_EQ(display.ShownTenths(), stopped) << "nothing flows from an empty tank";
    EXPECT_FALSE(display.IsFlowing() || display.flowSign->IsActive());

    Gas() = 20;
    // The remaining 10 units flow at about one a second, so eleven seconds are enough to reach
    // 12.0.
    Wait(11);
    EXPECT_EQ(display.ShownTenths(), 120);
    EXPECT_TRUE(reads(1, 2, 0));
    VisitHole();
    ASSERT_TRUE(Eventually([&] { return pumps->ActiveTasks().empty(); }));
    EXPECT_TRUE(reads(1, 2, 0)) << "until the next car";
    // The next car at this pump is what resets the display; the end of the previous task did not.
    task = cars->GenerateFuelTrainTask(Blue);
    Frame(2);
    EXPECT_TRUE(reads(0, 0, 0));
}

TEST_F(FuelTest, APlayerWaitingAtTheCarIsHandedTheNozzleOnceItIsFull) {
    BringBlueCar();
    Gas() = 10;
    Visit(*pump->HolderOf(Blue));
    VisitHole();
    ASSERT_TRUE(Hole().IsBusy());
    // The player stays in the zone meanwhile, so the nozzle comes back without a new entry.
    ASSERT_TRUE(Eventually([&] { return task->IsFull(); }));
    Frame(2);
    EXPECT_FALSE(Hole().IsBusy());
    EXPECT_EQ(Held()->fuelType, Blue);
    EXPECT_EQ(AchievementCount("fuel-10"), 1);
}

TEST_F(FuelTest, AWrongNozzleIsRefusedOnceAVisitNotOnEveryStep) {
    Support::SoundLog sounds;
    BringBlueCar();
    Visit(*pump->HolderOf(Red));
    VisitHole();
    // Two seconds inside the zone give the refusal time to repeat if it were tied to staying
    // rather than to entering.
    Wait(2);
    EXPECT_EQ(sounds.Count("Wrong"), 1);
    EXPECT_EQ(Held()->fuelType, Red);
}

TEST_F(FuelTest, APlayerWaitingInsideAHolderIsServedOnceAVisit) {
    auto& holder = *pump->HolderOf(Blue);
    // Blocked before the visit, so the entry itself achieves nothing and only the later opening
    // can serve the player.
    holder.SetBlocked(true);
    Visit(holder);
    Wait(1.5);
    EXPECT_FALSE(Held());
    holder.SetBlocked(false);
    Frame(2);
    EXPECT_EQ(Held(), holder.nozzle.Get()) << "served as soon as the holder opened";
    // Longer than the second in which a holder ignores further visits, so it is the standing rule
    // that keeps the nozzle in the hand and not that pause.
    Wait(3);
    EXPECT_EQ(Held(), holder.nozzle.Get()) << "a nozzle just taken does not go back while standing";

    Visit(holder);
    EXPECT_FALSE(Held());
    Wait(3);
    EXPECT_FALSE(Held()) << "nor is a nozzle just put back taken again";
}

TEST_F(FuelTest, ACarThatComesForAHoldersFuelHasItHandedToThePlayerWaitingThere) {
    const auto& blue = *pump->HolderOf(Blue);
    Visit(blue);
    BringBlueCar();
    EXPECT_EQ(Held(), blue.nozzle.Get()) << "a nozzle in the hand stays there";
    Gas() = 10;
    VisitHole();
    ASSERT_TRUE(Hole().IsBusy());

    const auto& yellow = *second->HolderOf(Yellow);
    Visit(yellow);
    // Lets the holder's pause of a second run out, so that the second visit puts the nozzle back
    // instead of being ignored.
    Wait(1.5);
    Visit(yellow);
    Wait(1.5);
    ASSERT_FALSE(Held()) << "a nozzle just put back is not taken again";
    // Yellow is sold only at second, so this car comes to the very holder where the player still
    // stands with empty hands.
    task = cars->GenerateFuelTrainTask(Yellow);
    ASSERT_EQ(task->GasPumpController, second);
    ASSERT_TRUE(Eventually([&] { return task->IsReachedTarget; }));
    Frame(2);
    EXPECT_EQ(Held(), yellow.nozzle.Get());
}

TEST_F(FuelTest, TheTankTakesTheTankersNozzleFromAPlayerAlreadyStandingThere) {
    Visit(tank->gasTankPoint->Position());
    // The nozzle is put into the hand by a direct call because the player must not leave the
    // tank's zone; no new entry follows.
    tanker->TakeOrReleaseGasNozzle(Hands(), true);
    Frame(2);
    EXPECT_TRUE(tank->gasTank->IsBusy());
    EXPECT_FALSE(Held());
}

TEST_F(FuelTest, AWrongNozzleIsRefusedAndTheRightHolderPointedOut) {
    Support::SoundLog sounds;
    const auto arrows = [] { return Scenes::FindAll<Root::Train::TrainArrowController>().size(); };
    BringBlueCar();
    // Red is another fuel of the same pump: refused with a sound but no achievement. The tanker's
    // nozzle, tried next, earns the achievement too, which makes two sounds in all.
    Visit(*pump->HolderOf(Red));
    VisitHole();
    EXPECT_EQ(AchievementCount("wrong-hole"), 0);
    Visit(*tanker);
    VisitHole();
    EXPECT_EQ(AchievementCount("wrong-hole"), 1);
    EXPECT_EQ(sounds.Count("Wrong"), 2);
    EXPECT_FALSE(Hole().IsBusy());
    EXPECT_EQ(arrows(), 1u);

    // The tanker's nozzle is still in the hand. Visiting the right holder sends it home, hands
    // over the Blue one and removes the arrow.
    Visit(*pump->HolderOf(Blue));
    EXPECT_EQ(Held()->fuelType, Blue);
    EXPECT_FALSE(tanker->nozzle->IsBusy);
    EXPECT_EQ(arrows(), 0u);
}

TEST_F(FuelTest, AHolderIgnoresASecondVisitWithinASecondButOutlivesAClockSetBack) {
    Visit(*tanker);
    // Falls within a second of the first visit, so the nozzle stays in the hand instead of going
    // back.
    Visit(*tanker);
    EXPECT_TRUE(Held());
    // The last visit now lies an hour in the future. A plain check for elapsed time would leave
    // the holder shut for that hour.
    Clock::SkipUtc(-1h);
    Visit(*tanker);
    EXPECT_FALSE(Held());
}

TEST_F(FuelTest, AHoseWarnsAndThenSnapsBackAlsoWhenAWorkerPutItIntoTheCar) {
    BringBlueCar();
    Gas() = 10;
    auto& holder = *pump->HolderOf(Blue);
    auto& worker = SpawnCarrier(holder.Position());
    holder.TakeOrReleaseGasNozzle(worker, false);
    Hole().TakeOrReleaseGasNozzle(worker, false);
    // Long enough for the worker's 3 units at about one a second, so the car is full and the
    // player can take the nozzle out. No metric is expected, since it was the worker who took it
    // from the holder.
    Wait(3.2);
    VisitHole();
    Wait(0.6);
    EXPECT_THAT(Metrics("TakeNozzleFromGasHolder"), testing::IsEmpty());

    // 12.5 units away the hose only warns; at 15.5 it breaks out of the hand. The wait after that
    // covers the nozzle's way back.
    StandAt(holder.defaultPosition->Position() - Vec3(0, 0, 12.5f));
    EXPECT_EQ(holder.cableRenderer->material, holder.warningMaterial);
    StandAt(holder.defaultPosition->Position() - Vec3(0, 0, 15.5f));
    EXPECT_FALSE(Held());
    Wait(1.1);
    EXPECT_NE(holder.cableRenderer->material, holder.warningMaterial);
    EXPECT_LT(Distance(holder.nozzle->Position(), holder.defaultPosition->Position()), 0.01);
}

TEST_F(FuelTest, TheTankTakesOnlyTheTankersNozzleAndSendsItBackWhenFull) {
    using namespace Root::UI::SceneUI;
    const auto& gauge = FuelCounterUIController::Instance();
    Wait(1);
    EXPECT_EQ(TargetDirectionUIController::Instance().ChosenTarget()->Type, "GasTank");
    EXPECT_LT(gauge.fillBackground->color.g, 0.6);
    EXPECT_TRUE(tank->gasTankerCarPoint->GetObject().IsActive());
    Visit(*pump->HolderOf(Blue));
    Visit(tank->gasTankPoint->Position());
    EXPECT_FALSE(tank->gasTank->IsBusy());

    // The refused Blue nozzle is still in the hand here and is exchanged for the tanker's.
    Visit(*tanker);
    EXPECT_TRUE(tank->gasTankPoint->GetObject().IsActive());
    Visit(tank->gasTankPoint->Position());
    // Fuel arrives at 5 units a second: 5.85 seconds give about 29.25, shown as 29, and at 6
    // seconds the tank holds its full 30.
    Wait(5.85);
    EXPECT_EQ(gauge.countText->GetText(), "29");
    EXPECT_EQ(gauge.fillBackground->color, Colors::White);
    EXPECT_FALSE(TargetDirectionUIController::Instance().IsBusy());
    Wait(0.2);
    EXPECT_EQ(Gas(), 30);
    EXPECT_FALSE(tanker->nozzle->IsBusy);

    // The upgrade raises the capacity, so the same 30 units no longer fill the tank.
    BuyUpTo("gas-tank-1", 2);
    EXPECT_FALSE(GasWarehouseManagerController::Instance().IsFull());
}

TEST_F(FuelTest, AHoseIsSimulatedOnlyWhileItCanBeSeenToChange) {
    const auto& solver = *tanker->cableDisabler->solver;
    const auto& updater = *Scenes::FindFirst<RopeUpdater>();
    // Out of view and at rest, no hose needs simulating and the shared updater switches itself
    // off.
    StandAt({0, 0, -30});
    Wait(3);
    EXPECT_FALSE(updater.IsEnabled());
    StandAt({0, 0, 16});
    Wait(1);
    EXPECT_TRUE(solver.IsEnabled()) << "it has just come into view";
    EXPECT_FALSE(second->HolderOf(Yellow)->cableDisabler->solver->IsEnabled());
    // Once the hose has hung still for a while, it stops even though it remains in view.
    Wait(2);
    EXPECT_FALSE(updater.IsEnabled());

    tanker->nozzle->SetAnimation(true);
    Frame(3);
    EXPECT_THAT(updater.solvers, testing::ElementsAre(&solver));
}

TEST_F(FuelTest, ACarStopsBouncingWhenItsNozzleIsTakenOutInTheFrameThatFilledIt) {
    BringBlueCar();
    Gas() = 10;
    auto& worker = SpawnCarrier({});
    pump->HolderOf(Blue)->TakeOrReleaseGasNozzle(worker, false);
    Hole().TakeOrReleaseGasNozzle(worker, false);
    ASSERT_TRUE(Eventually([&] { return task->IsFull(); }));
    // Confirms the edge case: the car is full, but its fuelling flag has not been cleared yet. No
    // frame may run before the nozzle is taken out.
    ASSERT_TRUE(task->CarController->IsActiveFueling);
    Hole().TakeOrReleaseGasNozzle(worker, false);
    Frame(2);
    EXPECT_FALSE(task->CarController->IsActiveFueling);
}
