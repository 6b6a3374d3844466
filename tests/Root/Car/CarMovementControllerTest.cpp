/*
 * Puts cars on lanes and checks when they stop for the player or for each other and when they go
 * on. CarsOn builds the road graph first and then a car on each lane, in lane order, which also
 * makes the first car the oldest. Tests move the player or change canMove and watch the position,
 * the log and the end of the path.
 */
#include "Root/Car/CarMovementController.h"

#include "Engine/Navigation/LaneAgent.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "Engine/Physics/Collider.h"
#include "Root/Common/Tags.h"
#include "Support/EngineTest.h"

namespace {

using Root::Car::CarMovementController;

class CarMovementControllerTest : public EngineTest {
protected:
    /// Puts a car at the start of each lane, which is to drive to its end. The first is the oldest.
    static std::vector<LaneAgent*> CarsOn(const std::vector<std::vector<Vec2>>& lanes) {
        auto& graph = Spawn<NavigationGraph>({}, [&](NavigationGraph& roads) {
            for (const auto& corners : lanes)
                roads.lanes.push_back({Track::Through(corners, 2)});
        });
        std::vector<LaneAgent*> cars;
        for (const Lane& lane : graph.lanes) {
            const auto [point, heading] = lane.track.At(0);
            cars.push_back(&Spawn<LaneAgent>(AtHeight(point), [&](LaneAgent& agent) {
                SceneObject& car = agent.GetObject().SetRotation(LookRotation(AtHeight(heading)));
                car.SetTag(Root::Tags::Car).Add<Collider>().SetBox({1.9f, 1.5f, 4});
                car.Add<CarMovementController>();
                // The car begins halted, so it is the movement controller that has to set it
                // going.
                agent.canMove = false;
                agent.maxSpeed = 6;
                agent.SetDestination(AtHeight(lane.track.Poses().back().point));
            }));
        }
        return cars;
    }
};

TEST_F(CarMovementControllerTest, ACarWaitsForThePlayerAndLogsOnlyTheChanges) {
    // The vector is a temporary, but the car belongs to the scene, so the reference stays good
    // after this line.
    const LaneAgent& car = *CarsOn({{{0, 0}, {0, 40}}})[0];
    Spawn({0, 0, 10}).SetTag(Root::Tags::Worker).Add<Collider>();
    SceneObject& player = Spawn({0, 0, 20}).SetTag(Root::Tags::Player);
    player.Add<Collider>();

    Wait(10);
    // The car has passed the worker at 10 and stopped about 5 units before the player at 20, so
    // only the player's tag halts it.
    EXPECT_NEAR(car.Position().z, 15, 1);
    player.SetPosition({3, 0, 20});
    EXPECT_TRUE(Eventually([&] { return car.ReachedEndOfPath(); }));
    // It is told to move at the start and again when the way is clear, and to stop once in
    // between. Ten seconds of waiting add no lines.
    EXPECT_EQ(log.Count("Change move state, new state: True"), 2);
    EXPECT_EQ(log.Count("Change move state, new state: False"), 1);
}

TEST_F(CarMovementControllerTest, ACarSentOnWhileThePlayerStandsAheadWaitsForThePlayer) {
    LaneAgent& car = *CarsOn({{{0, 0}, {0, 40}}})[0];
    SceneObject& player = Spawn({0, 0, 12}).SetTag(Root::Tags::Player);
    player.Add<Collider>();
    Wait(6);
    const float stoppedAt = car.Position().z;
    // As a car does that was filled with the player before it, and is then sent to the exit.
    car.canMove = true;
    Wait(2);
    // Setting canMove from outside must not push the car into the player: the controller has to
    // hold it again almost on the spot.
    EXPECT_NEAR(car.Position().z, stoppedAt, 0.05);
    player.SetPosition({3, 0, 12});
    EXPECT_TRUE(Eventually([&] { return car.ReachedEndOfPath(); }));
}

TEST_F(CarMovementControllerTest, OfCarsThatWaitForEachOtherInARingTheOldestGoes) {
    for (const int count : {2, 3, 4, 5}) {
        // Begins each ring size afresh, so that cars of the last round are not in the way.
        Restart();
        // Each faces the next, and its lane turns off to the outside of the ring.
        std::vector<std::vector<Vec2>> lanes;
        const auto corner = [&](int i) {
            const float angle = 2 * Pi * float(i) / float(count);
            // The radius grows with the count so that neighbours stay 6.6 units apart: a chord is
            // twice the radius times sin(Pi / count), which leaves 2 * 3.3.
            return Vec2{std::sin(angle), std::cos(angle)} * 3.3f / std::sin(Pi / float(count));
        };
        for (int i = 0; i < count; ++i) {
            const Vec2 heading = Normalized(corner(i + 1) - corner(i));
            const Vec2 turn = corner(i) + heading * 2.f;
            // Corners run clockwise, so the left of the heading points away from the centre and a
            // car that gets going leaves the ring.
            lanes.push_back({corner(i), turn, turn - RightOf(heading) * 20.f});
        }
        const auto cars = CarsOn(lanes);

        Frame(5);
        for (const LaneAgent* car : cars)
            EXPECT_EQ(car->canMove, car == cars[0]) << count;
        EXPECT_TRUE(Eventually([&] { return std::ranges::all_of(cars, &LaneAgent::ReachedEndOfPath); }))
            << count;
    }
}

} // namespace
