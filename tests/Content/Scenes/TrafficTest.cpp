/*
 * Drives an hour of simulated traffic through a finished map and plays the part of the customers
 * and workers. After each frame the test first checks that no cars touch or are stuck, then lets
 * Serve() finish fuelling, hand out boxes and send passengers walking. Serve() counts what it does
 * at each stop in a shared map, which the end of the test uses to prove that no stop was starved.
 */
#include "Engine/Navigation/WalkAgent.h"
#include "Engine/Physics/Collider.h"
#include "Root/Car/CarRoutesManager.h"
#include "Root/Npc/CustomerCar/Tasks/CarPickupTask.h"
#include "Root/Parking/ParkingLineController.h"
#include "Root/Production/Producer.h"
#include "Support/RoadsideTest.h"

#include <map>

namespace {

using namespace Root::Npc::CustomerCar::Tasks;

/// Keeps every pump and parking place of a finished map busy for an hour, at a frame rate.
class TrafficTest : public RoadsideTest, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    /// A passenger crosses the aisle to the pavement, and comes back.
    static Task<> WalkAndReturn(Ref<Car> car) {
        const Vec3 home = TaskOf<CarParkingTask>(*car)->ParkingLine->passengersGenerationPoint->Position();
        const Ref walker = &Spawn<WalkAgent>(home);
        for (const Vec3& goal : {Vec3{-11.5f, 0, Random::Range(8, 30)}, home}) {
            walker->SetDestination(goal);
            while (!walker->ReachedEndOfPath())
                co_await NextFrame();
        }
        walker->GetObject().Destroy();
        // Counted after the walk is over, so the car must still be at its parking task by then.
        ++TaskOf<CarParkingTask>(*car)->ReturnPassengerCount;
    }

    /// Full cars leave at random, and now and then all at once.
    void Serve(Car& car, bool isRush) {
        // The chance is scaled by the frame time, so a full stop lasts about 90 s on average at
        // any rate: 1 in 1350 per frame at 15 frames a second, 1 in 5400 at 60.
        auto* fuel = TaskOf<CarFuelTask>(car);
        if (fuel && fuel->IsReachedTarget && !fuel->IsFull() &&
            (isRush || Random::Value() < Clock::Delta() / 90)) {
            fuel->AlreadyFilledAmount = fuel->FuelAmount;
            ++served[fuel->GasPumpController->GetObject().Id()];
        }
        if (auto* pickup = TaskOf<CarPickupTask>(car); pickup && Random::Value() < Clock::Delta() / 8) {
            // A box is made when there is none, so that a pickup never waits for stock.
            if (const auto& boxes = pickup->DeliveryTableController->boxesProducer; boxes->IsEmpty())
                boxes->Produce(1);
            ++served[pickup->DeliveryTableController->GetObject().Id()];
        }
        auto* parking = TaskOf<CarParkingTask>(car);
        if (parking && parking->State == CarParkingTaskState::WaitForShop) {
            // The state moves on before the passengers set out, so the next frame does not send
            // them again.
            parking->State = CarParkingTaskState::WaitForCustomers;
            for (int i = 0; i < parking->PassengerCount; ++i)
                car.Run(WalkAndReturn(car));
            ++served[parking->ParkingLine->GetObject().Id()];
        }
    }

    /// The least gap between two cars that can be seen from the lot.
    float LeastGap(const std::vector<Car*>& cars) const {
        // Stays infinite when no two cars are close, which passes the check for a gap above zero.
        float least = INFINITY;
        for (std::size_t i = 0; i < cars.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (Distance(cars[i]->Position(), cars[j]->Position()) < 5 &&
                    cars[i]->Position().z < plan.Lot().Max().y + 20)
                    least = std::min(least, GapBetween(cars[i]->Get<Collider>().WorldVolume(),
                                                       cars[j]->Get<Collider>().WorldVolume())
                                                .distance);
        return least;
    }

    static std::string Describe(const std::vector<Car*>& cars) {
        std::string text = fmt::format("After {:.1f} s:", Clock::Time());
        for (const Car* car : cars)
            text +=
                fmt::format("\n  ({:.1f}, {:.1f}) heading {:.0f} at {:.1f}", car->Position().x,
                            car->Position().z, car->GetObject().Euler().y, Length(car->CurrentVelocity()));
        return text;
    }

    /// By the id of the pump, the parking line or the delivery table.
    std::map<std::uint64_t, int> served;
};

TEST_P(TrafficTest, AnHourOfItNeverJamsAndNoTwoCarsTouch) {
    const auto [mapId, rate] = GetParam();
    frameSeconds = 1.0 / rate;
    OpenFinished(mapId);

    std::map<std::uint64_t, double> lastArrival;
    // At 15 frames a second this is 54,000 frames, at 60 it is 216,000.
    for (int frame = 0; frame < 3600 * rate; ++frame) {
        Frame();
        const std::vector<Car*> cars = Cars();
        ASSERT_GT(LeastGap(cars), 0) << Describe(cars);
        ASSERT_EQ(Root::Car::CarRoutesManager::StuckCarCount(), 0) << Describe(cars);
        for (Car* car : cars) {
            // A rush comes every 150 s, beginning with the first frame.
            Serve(*car, frame % (150 * rate) == 0);
            if (frame % rate == 0) {
                // The time starts when a car is first seen and is renewed while it is at its
                // target. Waiting at a stop is therefore free, but 45 s on the road without
                // arriving fails.
                double& began = lastArrival.try_emplace(car->Serial(), Clock::Time()).first->second;
                if (car->IsReachedTarget(1))
                    began = Clock::Time();
                ASSERT_LT(Clock::Time() - began, 45) << Describe(cars);
            }
        }
    }

    // The second map has one stop more, the delivery table.
    EXPECT_EQ(served.size(), plan.pumps.size() + plan.ParkingRows().size() + (mapId == SecondMapId));
    for (const auto& [stop, count] : served)
        EXPECT_GT(count, 10);
}

INSTANTIATE_TEST_SUITE_P(Maps, TrafficTest,
                         testing::Combine(testing::Values("inception", "second_map"),
                                          testing::Values(15, 60)));

} // namespace
