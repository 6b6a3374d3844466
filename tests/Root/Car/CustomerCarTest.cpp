/*
 * Takes customer cars through their visits: fuelling, parking, the drive-through and the way out.
 * Most tests open the map with the car manager switched off, ask it for a particular car and then
 * set the fields of its task to skip the slow parts of a visit. Places at the pumps and in the car
 * park are limited and shared, so the order in which cars are made decides where the next one
 * goes. Tests with the manager left on check the timing and the mix of arrivals.
 */
#include "Engine/Graphics/Light.h"
#include "Engine/Navigation/PathAgent.h"
#include "Root/Car/CarRoutesManager.h"
#include "Root/Common/GameLayers.h"
#include "Root/Common/Tags.h"
#include "Root/GasProduction/CarFuellerController.h"
#include "Root/Npc/CustomerCar/Tasks/CarGoToExitTask.h"
#include "Root/Npc/CustomerCar/Tasks/CarPickupTask.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Parking/StreetlightController.h"
#include "Support/RoadsideTest.h"

namespace {

using namespace Root::Npc::CustomerCar::Tasks;
using Root::Camera::CameraScheduler;
using Root::Car::CarRoutesManager;
using Root::GasProduction::CarFuelType;

class CustomerCarTest : public RoadsideTest {
protected:
    /// With only the cars that a test asks for.
    void OpenQuiet(int level) {
        Open(level);
        // Switched off only after the map is open. The manager's Generate methods can still be
        // called directly.
        map->cars.ChangeActive(false);
    }

    /// A started car that has nothing to do.
    Car& IdleCar(const std::function<void(Car&)>& wire = [](Car&) {}) {
        Car& car = map->cars.carTemplate.Copy({0, 0, 100}).Get<Car>();
        // Runs before the car's first frame, so changes to its models are in place when it chooses
        // one.
        wire(car);
        Frame();
        return car;
    }
};

TEST_F(CustomerCarTest, AFullCarPaysAndLeavesOnlyOnceTheNozzleIsOut) {
    OpenQuiet(2);
    const auto task = map->cars.GenerateFuelTrainTask(CarFuelType::Red);
    ASSERT_TRUE(Eventually([&] { return task->IsReachedTarget; }));
    const Ref<Car> car = task->CarController;
    EXPECT_THAT(car->Position(), IsAt(0, 0, 0));
    EXPECT_EQ(car->GetObject().GetLayer(), Root::GameLayers::Car);
    EXPECT_EQ(task->FuelAmount, 3);

    car->FuelController()->SetUpNozzle(*task->GasPumpController->HolderOf(CarFuelType::Red)->nozzle);
    // Marks the tank as full while the nozzle is still in, which alone must keep the car at the
    // pump for the whole wait.
    task->AlreadyFilledAmount = 3;
    Wait(3);
    EXPECT_FALSE(task->IsCompleted);

    car->FuelController()->TakeOrReleaseGasNozzle(map->player.Get<Root::Character::EntityCarryController>(),
                                                  false);
    Frame(2);
    EXPECT_TRUE(task->IsCompleted);
    // Three units of fuel at 10 each, times the factor of the model that was drawn.
    EXPECT_EQ(task->GasPumpController->moneyProducer->Total(), 30 * car->RevenueMultiplier());
    // A car that has been served leaves the Car layer.
    EXPECT_EQ(car->GetObject().GetLayer(), Layers::IgnoreRaycast);
    EXPECT_TRUE(Eventually([&] { return !car; }));
    // A car that drives off by itself must not be counted as stuck.
    EXPECT_EQ(CarRoutesManager::StuckCarCount(), 0);
}

TEST_F(CustomerCarTest, ACarThatCannotGetOutIsRemovedAndCounted) {
    OpenQuiet(2);
    const auto exit = std::make_shared<CarGoToExitTask>();
    exit->ExitPoint = map->cars.exitPoint;
    map->cars.GenerateCar(exit, Spawn({plan.RoadX, 0, 20}).SetEuler({0, 180, 0}));
    // The car starts at z = 20 facing down the road, so the player 14 units ahead blocks it for
    // good.
    map->player.GetObject().SetPosition({plan.RoadX, 0, 6});
    // The Ref turns false when the car is removed, which ends the wait. Its task still counts as
    // completed.
    ASSERT_TRUE(Eventually([&] { return !exit->CarController; }, 9.1));
    EXPECT_TRUE(exit->IsCompleted);
    EXPECT_EQ(CarRoutesManager::StuckCarCount(), 1);
}

TEST_F(CustomerCarTest, APlayerWhoDartsInFrontOfACarIsKnockedOver) {
    OpenQuiet(2);
    const auto task = map->cars.GenerateFuelTrainTask(CarFuelType::Red);
    ASSERT_TRUE(Eventually([&] { return task->CarController->Position().z < 30; }));
    // Places the player only 2.8 units ahead of a moving car, too near for it to stop.
    map->player.GetObject().SetPosition(task->CarController->GetObject().ToWorld({0, 0, 2.8f}));
    Wait(0.5);
    EXPECT_EQ(Metrics("KnockedDown").size(), 1u);
}

TEST_F(CustomerCarTest, AParkedCarWaitsForItsPassengersOrForTwentySecondsAndPays) {
    OpenQuiet(3);
    map->parking.SetActive(false);
    EXPECT_FALSE(map->parking.TryGetTask());
    const auto alone = map->cars.GenerateToiletTrainTask();
    ASSERT_TRUE(Eventually([&] { return alone->State == CarParkingTaskState::WaitForShop; }));
    const double parkedAt = Clock::Time();
    // Takes the second and last place while the first car still waits. The third request therefore
    // throws and leaves a metric.
    const auto visited = map->cars.GenerateToiletTrainTask();
    EXPECT_THROW(map->cars.GenerateToiletTrainTask(), InvalidOperationError);
    EXPECT_EQ(Metrics("CarManagementController_GenerateToiletTrainTask_NoParkingTask").size(), 1u);

    ASSERT_TRUE(Eventually([&] { return alone->IsCompleted; }));
    // Nobody got out of this car, so it leaves after its own 20 s, pays 10 and frees its place.
    EXPECT_NEAR(Clock::Time() - parkedAt, 20, 0.1);
    EXPECT_EQ(alone->ParkingLine->moneyProducer->Total(), 10);
    EXPECT_TRUE(map->parking.HaveFreePlace());

    visited->State = CarParkingTaskState::WaitForCustomers;
    visited->ReturnPassengerCount = 1;
    // Well past the 20 s, yet one of two passengers is still away and the car has to stay. When
    // the second returns it goes on to fuel.
    Wait(30);
    EXPECT_FALSE(visited->IsCompleted);
    visited->ReturnPassengerCount = 2;
    Frame(2);
    EXPECT_TRUE(TaskOf<CarFuelTask>(*visited->CarController));
}

TEST_F(CustomerCarTest, AfterTheDriveThroughCarsParkOrElseFuelOrElseLeave) {
    OpenQuiet(3);
    std::string next;
    for (int i = 0; i < 5; ++i) {
        const auto served = std::make_shared<CarPickupTask>();
        map->cars.GenerateCar(served, *map->cars.deliveryGenerationPoint);
        // A few frames let the served car finish its pickup and take its next task.
        Frame(3);
        const Car& car = *served->CarController;
        next += TaskOf<CarParkingTask>(car)    ? 'P'
                : TaskOf<CarFuelTask>(car)     ? 'F'
                : TaskOf<CarGoToExitTask>(car) ? 'E'
                                               : '?';
    }
    // Two parking places are used up first, then two places for fuel, and the fifth car finds
    // neither and leaves.
    EXPECT_EQ(next, "PPFFE");
    // With no fuel place left the request gives back nothing and logs a metric; it does not throw
    // as the parking one does.
    EXPECT_FALSE(map->cars.GenerateFuelTrainTask(CarFuelType::Blue));
    EXPECT_EQ(Metrics("CarManagementController_GenerateFuelTrainTask_NoFuelTask").size(), 1u);

    // They were all made on one spot, and still get away.
    Wait(25);
    for (const Car* car : Cars())
        EXPECT_LT(car->Position().z, plan.Lot().Max().y);
}

TEST_F(CustomerCarTest, TheFirstFuelCarComesSoonOnTheFarLaneAndTheNextAfterTheInterval) {
    Open(2);
    ASSERT_TRUE(Eventually([&] { return Cars().size() == 1; }, 1));
    EXPECT_EQ(Cars()[0]->Position(), map->cars.trainGenerationPoint->Position());
    const double first = Clock::Time();
    ASSERT_TRUE(Eventually([&] { return Cars().size() == 2; }));
    // Measured from the first car's arrival, which itself comes within a second of opening and on
    // the other lane.
    EXPECT_NEAR(Clock::Time() - first, 10, 0.02);
    EXPECT_EQ(Cars()[1]->Position(), map->cars.fuelGenerationPoint->Position());
    Wait(30);
    EXPECT_EQ(Cars().size(), 2u);
}

TEST_F(CustomerCarTest, ModelsAreDrawnByWeightAmongThoseOfTheLevelAndOneMoneyLoverIsShown) {
    OpenQuiet(2);
    Wait(3); // The opening tour queues looks of its own.
    int looks = 0;
    std::map<float, int> drawn;
    for (int i = 0; i < 400; ++i) {
        CameraScheduler::ClearView();
        // While blocked, a look that the new car schedules stays in the queue and can be counted.
        // Clearing first keeps the count to this car.
        CameraScheduler::Block("counting");
        Car& car = IdleCar([](Car& fresh) {
            auto& models = fresh.carModels;
            models = {{models[0].carModel, 1, 1, 1},
                      {models[1].carModel, 2, 2, 3, true},
                      {models[2].carModel, 3, 3, 50}};
        });
        looks += int(CameraScheduler::Queue().size());
        CameraScheduler::Unblock("counting");
        ++drawn[car.RevenueMultiplier()];
        for (const auto& model : car.carModels)
            ASSERT_EQ(model.carModel->IsActive(), model.revenueMultiplier == car.RevenueMultiplier());
        car.GetObject().Destroy();
    }
    EXPECT_NEAR(drawn[1], 100, 30);
    EXPECT_EQ(drawn[3], 0);
    // Hundreds of cars of the marked model are made, but only the first is shown. The saved flag
    // records that.
    EXPECT_EQ(looks, 1);
    EXPECT_EQ(ProgressManager::GetInt("FirstMoneyLover"), 1);
}

TEST_F(CustomerCarTest, TheBumpersRestAfterAMoveToANewPlaceOnly) {
    OpenQuiet(2);
    Car& car = IdleCar();
    const auto isArmedAfterMoveTo = [&](Vec3 place) {
        car.MoveToTarget(place);
        return std::ranges::any_of(car.GetObject().FindAllInChildren<Component>(),
                                   [](const auto* part) { return part->HasTag(Root::Tags::KnockingBumper); });
    };
    // A new destination takes the knocking tag off the bumpers, and 1.6 s later it is back.
    // Sending the car to the same place again leaves them armed.
    EXPECT_FALSE(isArmedAfterMoveTo({7, 0, 50}));
    Wait(1.6);
    EXPECT_TRUE(isArmedAfterMoveTo({7, 0, 50}));
    EXPECT_FALSE(isArmedAfterMoveTo({7, 0, 40}));
}

TEST_F(CustomerCarTest, WithRoomEverywhereOneCarInFiveComesForFuelAndTwoEachForTheOthers) {
    OpenFinished(SecondMapId);
    CarManager().carGenerationInterval = 0.1f;
    // A line this long does not fill up, so the drive-through stays open to new cars throughout.
    CarManager().deliveryTableController->maxQueue = 1000;
    int forFuel = 0, forParking = 0;
    std::vector<Car*> queued;
    while (forFuel + forParking + std::ssize(queued) < 200) {
        ASSERT_LT(Clock::Time(), 120);
        Frame();
        for (Car* car : Cars()) {
            // Skips cars without a task yet and drive-through cars already counted, so that each
            // car is counted once.
            if (car->IsFree() || Contains(queued, car))
                continue;
            if (TaskOf<CarPickupTask>(*car)) {
                queued.push_back(car);
                continue;
            }
            ++(TaskOf<CarFuelTask>(*car) ? forFuel : forParking);
            // Finishing the task before destroying the car gives its place back, so fuel and
            // parking have room for the next draw.
            car->CompleteCurrentTask();
            car->GetObject().Destroy();
        }
    }
    // Shares of one, two and two in five make 40, 80 and 80 of 200 cars; the margins leave room
    // for chance.
    EXPECT_NEAR(forFuel, 40, 15);
    EXPECT_NEAR(forParking, 80, 18);
}

TEST_F(CustomerCarTest, AStreetLightBurnsWhileThePlayerIsUnderIt) {
    OpenQuiet(3);
    const auto& lamp = *Scenes::FindFirst<Root::Parking::StreetlightController>();
    // Ends away from the lamp again, so a light that only ever switches on would fail.
    for (const bool isUnder : {false, true, false}) {
        map->player.GetObject().SetPosition(isUnder ? lamp.Position() : plan.playerStart);
        Frame(4);
        EXPECT_EQ(lamp.lightPoint->IsEnabled(), isUnder);
    }
}

TEST_F(CustomerCarTest, ADeactivatedParkingLineIsCountedButNeverHandedOut) {
    OpenQuiet(3);
    for (auto* line : Scenes::FindAll<Root::Parking::ParkingLineController>())
        line->GetObject().SetActive(false);
    // A free place does not promise a task: with the lines inactive the count still says yes while
    // the request gives back nothing, so callers have to check the task itself.
    EXPECT_TRUE(map->parking.HaveFreePlace());
    EXPECT_FALSE(map->parking.TryGetTask());
}

} // namespace
