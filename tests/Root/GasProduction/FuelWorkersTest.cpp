/*
 * Runs the real game from a prepared save and watches workers carry nozzles between pump holders
 * and cars. Each test brings cars by hand, then calls WorkersAt, which switches the foreman on and
 * reports who was given a job for that car. A car's task is shared between the test, the car and
 * the worker's job, so it can be examined even after the car is gone.
 */
#include "Root/Car/CarManagementController.h"
#include "Root/Character/Player.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/GasProduction/GasNozzleController.h"
#include "Root/GasProduction/GasPumpController.h"
#include "Root/GasProduction/GasPumpHolderController.h"
#include "Root/GasProduction/GasPumpManagementController.h"
#include "Root/GasProduction/GasWarehouseManagerController.h"
#include "Root/GasProduction/QuorrelWorkersController.h"
#include "Root/Npc/CustomerCar/CustomerCarController.h"
#include "Root/Npc/CustomerCar/Tasks/CarFuelTask.h"
#include "Root/Npc/Worker/WorkerCarryController.h"
#include "Root/Npc/Worker/WorkerController.h"
#include "Support/StoryTest.h"
#include "drive/Purchases.h"

namespace {

using namespace Root::GasProduction;
using Root::Npc::Worker::WorkerController;
using Root::Npc::Worker::Tasks::MoveGasNozzleTask;
using CarTask = GasPumpManagementController::TaskPtr;

/// The finished first map with no traffic but the test's. The workers get no work until it says so.
class FuelWorkersTest : public StoryTest {
protected:
    void SetUp() override {
        // Has to come before Launch, which starts the game from this save.
        Drive::WriteBoughtSave(saveDirectory.Path(), "inception", 8);
        Launch();
        ASSERT_TRUE(Soon([] { return Root::Car::CarManagementController::Find() != nullptr; }));
        Root::Car::CarManagementController::Instance().ChangeActive(false);
        foreman = Scenes::FindFirst<QuorrelWorkersController>();
        foreman->SetEnabled(false);
        driver->Wait(0.5);
        workers = foreman->GetObject().FindAllInChildren<WorkerController>();
        // Enough stock that no car in these tests stalls for want of fuel.
        GasWarehouseManagerController::Instance().AddGas(200);
    }

    // Returns whether the condition came true within the time limit, so callers wrap it in an
    // assertion.
    bool Soon(const std::function<bool()>& condition) { return driver->WaitUntil(condition, 40); }

    /// A car that has stopped at the first free pump.
    CarTask BringCar() {
        auto& cars = Root::Car::CarManagementController::Instance();
        // Needs a free pump, since the task is null when there is none. Taking it reserves the
        // pump, so a second call brings a car to another one.
        const CarTask car = GasPumpManagementController::Instance().TryGetFuelTask();
        cars.GenerateCar(car, *cars.trainGenerationPoint);
        EXPECT_TRUE(Soon([&] { return car->IsReachedTarget; }));
        return car;
    }

    static GasPumpHolderController& HolderFor(const CarTask& car) {
        return *car->GasPumpController->HolderOf(car->FuelType);
    }

    /// Lets the foreman work for a moment, and returns the workers who then have a job at that car.
    std::vector<WorkerController*> WorkersAt(const CarTask& car) {
        // The foreman stays on afterwards and goes on giving out jobs. A test that wants no
        // further ones has to switch it off.
        foreman->SetEnabled(true);
        driver->Wait(0.5);
        return Filtered(workers, [&](const WorkerController* worker) {
            // The cast gives null for a worker who is idle or busy with another kind of task, and
            // such workers are left out.
            const auto job = std::dynamic_pointer_cast<MoveGasNozzleTask>(worker->CurrentTask());
            return job && job->CarTask == car;
        });
    }

    Ref<QuorrelWorkersController> foreman;
    std::vector<WorkerController*> workers;
};

TEST_F(FuelWorkersTest, TheNearestWorkerAloneBringsTheNozzleAndTakesItBack) {
    const CarTask car = BringCar();
    EXPECT_THAT(WorkersAt(car), testing::ElementsAre(Nearest(workers, car->GasPumpController->Position())));

    ASSERT_TRUE(Soon([&] { return car->AlreadyFilledAmount > 0; }));
    // The delivery job ends once the nozzle is in the car, so nobody is kept waiting during
    // fuelling. A new job to fetch it is given only when the car is full.
    EXPECT_THAT(WorkersAt(car), testing::IsEmpty());
    ASSERT_TRUE(Soon([&] { return car->IsFull(); }));
    const auto fetchers = WorkersAt(car);
    ASSERT_EQ(fetchers.size(), 1u);

    // The job outlives the car.
    ASSERT_TRUE(Soon([&] { return car->IsCompleted; }));
    // The car is complete as soon as its nozzle is out, while the worker is still on the way to
    // the holder. That walk must not depend on the car.
    car->CarController->GetObject().Destroy();
    ASSERT_TRUE(Soon([&] { return fetchers[0]->IsFree(); }));
    EXPECT_FALSE(HolderFor(car).nozzle->IsBusy || fetchers[0]->CarryController().IsAnyInHands());
}

TEST_F(FuelWorkersTest, ALoneWorkerServesTheCarThatHasWaitedLongest) {
    // With one worker left, the foreman has to choose between the cars instead of serving both.
    workers[1]->GetObject().SetActive(false);
    workers[2]->GetObject().SetActive(false);
    const CarTask near = BringCar(), far = BringCar();
    // The car brought second now counts as the one waiting longest, so neither the order of
    // arrival nor the order of pumps can explain the choice.
    std::swap(near->Created, far->Created);
    EXPECT_THAT(WorkersAt(far), testing::ElementsAre(workers[0]));
}

TEST_F(FuelWorkersTest, NobodyIsSentForANozzleThatThePlayerHolds) {
    const CarTask car = BringCar();
    auto& hands = Scenes::FindFirst<Root::Character::Player>()->CarryController();
    // The player is not walked to the holder, so the hose must not snap back because of the
    // distance between them.
    HolderFor(car).SetBreakable(false);
    HolderFor(car).TakeOrReleaseGasNozzle(hands, true);
    EXPECT_THAT(WorkersAt(car), testing::IsEmpty());

    // The same call with the nozzle in the hand puts it back, which makes the job available again.
    HolderFor(car).TakeOrReleaseGasNozzle(hands, true);
    EXPECT_EQ(WorkersAt(car).size(), 1u);
}

TEST_F(FuelWorkersTest, AWorkerWhoFindsTheCarServedHangsItsNozzleUpAgain) {
    const CarTask car = BringCar();
    const WorkerController& worker = *WorkersAt(car).at(0);
    ASSERT_TRUE(Soon([&] { return worker.CarryController().IsAnyInHands(); }));
    // Switched off only after the worker has picked the nozzle up, so no new job can hide whether
    // this one ends properly.
    foreman->SetEnabled(false);

    const auto otherPump = GasPumpManagementController::Instance().Pumps().at(1);
    // Another pump's nozzle of the same fuel goes straight into the car, so the worker arrives to
    // find the hole taken.
    car->CarController->FuelController()->SetUpNozzle(*otherPump->HolderOf(car->FuelType)->nozzle);
    ASSERT_TRUE(Soon([&] { return worker.IsFree(); }));
    // Being free is not enough: the worker's hands must be empty and the nozzle back in its
    // holder.
    EXPECT_FALSE(HolderFor(car).nozzle->IsBusy || worker.CarryController().IsAnyInHands());
}

} // namespace
